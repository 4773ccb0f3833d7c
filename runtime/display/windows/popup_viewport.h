// Top-level popup windows whose client area is a viewport.
#pragma once

#include <memory>

#include "runtime/display/screen/viewport24.h"
#include "runtime/display/windows/viewport.h"

class DisplayHost;

/// A popup with an owner cannot be closed by the player, looks active, and reports the program's activation.
class PopupFrame : public FCWindow {
public:
    /// The position is on the screen; the size is that of the client area.
    PopupFrame(HWND parentWindow, const char* windowName, int left, int top, int cx, int cy, bool framed,
               DisplayHost* host);

    int classType() const override { return PopupKind; }
    void setSize(int cx, int cy, bool repaint = true) override;
    const char* className() const override { return "FCPopupViewport"; }
    DWORD style() const override { return hasFrame ? WS_POPUP | WS_CAPTION : WS_POPUP; }
    int x() const override { return position.x; }
    int y() const override { return position.y; }
    int width() const override { return outerWidth(clientSize.cx); }
    int height() const override { return outerHeight(clientSize.cy); }
    int showCommand() const override { return visible ? SW_SHOWNORMAL : SW_HIDE; }
    LRESULT onSysCommand(WPARAM command, LPARAM l) override;
    LRESULT onActivateApp(WPARAM active, LPARAM otherThread) override;
    LRESULT onNcActivate(WPARAM active, LPARAM l) override;

    using FCWindow::create;
    virtual bool create(bool show);
    virtual void setKeepActive(bool keep) { keepActive = keep; }

    /// For a window that has not been created yet.
    void setPlacement(int left, int top, int cx, int cy);
    int outerWidth(int clientWidth) const;
    int outerHeight(int clientHeight) const;

    FCPoint position;
    FCSize clientSize;
    bool hasFrame;
    bool visible = true;
    DisplayHost* owner;
    bool keepActive = false;
};

template <class Client>
class Popup : public PopupFrame {
public:
    using PopupFrame::PopupFrame;

    void onCreated() override {
        client =
            std::make_unique<Client>(handle, (name + "Client").c_str(), FCRect(0, 0, clientSize.cx, clientSize.cy));
        client->create();
    }

    /// Null until the popup is created.
    std::unique_ptr<Client> client;
};

class FCPopupViewport : public Popup<FCViewport> {
public:
    using Popup::Popup;
};

class FCPopupViewport24 : public Popup<FCViewport24> {
public:
    using Popup::Popup;
};

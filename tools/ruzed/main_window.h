// ruzed's window: a picture, and a selection whose coordinates go to the clipboard.
#pragma once

#include "lib/core/ui/window.h"
#include "lib/protocol/position_tool.h"
#include "tools/ruzed/pictures.h"
#include "tools/ruzed/selection.h"
#include "tools/ruzed/snippets.h"
#include "tools/ruzed/status_bar.h"

class DOVaraz : public FCAppWindow {
public:
    /// The command line is one path, as it stands. After this prefix, the file is deleted at the end.
    static constexpr std::string_view kTemporaryPrefix = "////";

    using FCAppWindow::FCAppWindow;

private:
    const char* className() const override { return position_tool::kWindowClass; }
    const char* windowTitle() const override { return position_tool::kWindowTitle; }
    UINT classStyle() const override { return FCWindow::classStyle() | CS_DBLCLKS; }
    DWORD style() const override { return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN; }
    HBRUSH backgroundBrush() const override { return nullptr; }
    HICON icon() const override { return LoadIconA(instance, MAKEINTRESOURCEA(1)); }

    // main_window.cpp: the picture, the mouse and the keys
    void onCreated() override;
    bool onClose() override;
    void onPaint(PAINTSTRUCT* paint) override;
    LRESULT onSize(WPARAM w, LPARAM l) override;
    LRESULT onWindowPosChanging(WPARAM w, LPARAM l) override;
    LRESULT onLButtonDown(WPARAM w, LPARAM l) override;
    LRESULT onMouseMove(WPARAM w, LPARAM l) override;
    LRESULT onLButtonUp(WPARAM w, LPARAM l) override;
    LRESULT onLButtonDblClk(WPARAM w, LPARAM l) override;
    LRESULT onSetCursor(WPARAM w, LPARAM l) override;
    LRESULT onMessage(UINT message, WPARAM w, LPARAM l) override;
    LRESULT onKeyDown(WPARAM key, LPARAM l) override;
    LRESULT onDropFiles(WPARAM w, LPARAM l) override;

    void invalidateSelection();
    void drawInfo();
    void refresh();
    void copySelectionToClipboard();
    void fitWindow(bool keepOnScreen = true);
    void loadOverlay(const char* path);
    void fitSelectionToOverlay();
    void mergeOverlay();
    void pasteBackground();
    void resetZoom();
    void setZoom(int zoom);

    // commands.cpp: the menus
    HMENU menu() override;
    LRESULT onInitMenuPopup(WPARAM w, LPARAM l) override;
    LRESULT onCommand(WPARAM w, LPARAM l) override;
    LRESULT onRButtonDown(WPARAM w, LPARAM l) override;
    void runCommand(int id);
    bool changeSelection(int id);
    void openBackground();
    void saveBackground();
    void changeOptions();
    void ruzedSelection();

    // editor_link.cpp: the editor and the runtime
    LRESULT onAppMessage(UINT message, WPARAM w, LPARAM l) override;
    void takeRequest(position_tool::Request request);
    void takeBackground(const position_tool::Request& request);
    bool grabRuntimeScreen();

    RuzedSettings settings_;
    Selection selection_{settings_};
    Pictures pictures_;
    FCStatusBar statusBar_;
    FCString temporaryFile_;
    FCString grabClass_;
    int callWidth_ = 0;  // of the last request, at full scale
    FCEditPrintArea printArea_;
    FCEditViewport viewport_;
};

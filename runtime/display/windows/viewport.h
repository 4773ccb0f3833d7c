// The text window: a child window that shows an 8-bit surface.
#pragma once

#include <atomic>

#include "lib/core/containers/object_list.h"
#include "lib/core/containers/value_list.h"
#include "lib/core/ui/window.h"
#include "lib/media/surface/surface.h"
#include "runtime/display/windows/caret.h"
#include "runtime/display/windows/click_map.h"
#include "runtime/display/windows/window_kinds.h"

class FCViewport;

/// Shows a part of one text window, zoomed, in another.
struct FCViewportMagnifyContainer {
    void update(const FCVSurface& source) const;

    FCViewport* window = nullptr;
    /// The last two are a width and a height to `update`, but edges to `FCViewport::updateMagnifiers`.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int zoomX = 1;
    int zoomY = 1;
};

/// The engine works on the members from its own thread, under their locks: keep their order.
class FCViewport : public FCChildWindow {
public:
    FCViewport(HWND parentWindow, int left, int top, int cx, int cy)
        : FCViewport(parentWindow, nullptr, left, top, cx, cy) {}
    FCViewport(HWND parentWindow, const char* windowName, int left, int top, int cx, int cy);
    FCViewport(HWND parentWindow, const char* windowName, const FCRect& rect)
        : FCViewport(parentWindow, windowName, rect.left, rect.top, rect.width(), rect.height()) {}
    ~FCViewport() override;

    int classType() const override { return TextViewportKind; }
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    UINT classStyle() const override { return CS_BYTEALIGNCLIENT; }
    const char* className() const override { return "FCViewport"; }
    int showCommand() const override { return visible ? SW_SHOWNORMAL : SW_HIDE; }
    void onPaint(PAINTSTRUCT* paint) override;
    LRESULT onEraseBkgnd(WPARAM w, LPARAM l) override;
    LRESULT onChar(WPARAM code, LPARAM l) override;
    LRESULT onImeChar(WPARAM code, LPARAM l) override;
    LRESULT onSetFocus(WPARAM, LPARAM) override;
    LRESULT onKillFocus(WPARAM, LPARAM) override;

    using FCChildWindow::create;
    virtual bool create(bool show);

    /// The map is not owned; it leaves the window when it is destroyed.
    void addClickMap(FCClickMap* map, int left, int top, bool keepBackup);
    void removeClickMap(FCClickMap* map);
    void updateMagnifiers(const FCRect& dirty);
    /// Switches the input line off and returns its text.
    FCString endInput();

    FCVSurface surface;
    bool noSurfacePaint = false;
    bool visible = true;
    FCCriticalSection clickLock;
    FCCriticalSection magnifierLock;
    FCXList<FCClickMap> clickMaps;
    FCNList<FCViewportMagnifyContainer> magnifiers;

    /// The input line stores blanks in place of what is typed: the keys reach the scenario as input events.
    std::atomic<bool> inputMode = false;
    int inputLimit = 16;  ///< bytes
    FCPoint inputPosition;
    FCCaret caret;
    FCPoint caretPosition;
    FCSize caretSize;
    int eraseWidth = 0;  ///< pixels for each byte
    FCFont font;
    COLORREF inputColor = RGB(255, 255, 255);
    bool caretShown = false;
    FCString inputText;
    FCCriticalSection inputLock;

private:
    void offerToClickMaps(UINT message, WPARAM wParam, LPARAM lParam);
    void paintSurface(FCDeviceContext& dc, const FCRect& rect) const;
    FCSize measureInput() const;
    void showChangedInput(int extraWidth);
};

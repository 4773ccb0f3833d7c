// The window that covers the game screen while that is shown scaled.
#pragma once

#include "lib/core/ui/window.h"

/// The game screen draws into it. Mouse messages and drops are posted on to `target`, in the target's coordinates.
class FCProxyLayerViewport : public FCChildWindow {
public:
    using FCChildWindow::FCChildWindow;

    HBRUSH backgroundBrush() const override { return nullptr; }
    LRESULT onEraseBkgnd(WPARAM, LPARAM) override { return TRUE; }
    void onPaint(PAINTSTRUCT*) override;
    LRESULT onLButtonDown(WPARAM w, LPARAM l) override { return forwardMouse(WM_LBUTTONDOWN, w, l); }
    LRESULT onLButtonUp(WPARAM w, LPARAM l) override { return forwardMouse(WM_LBUTTONUP, w, l); }
    LRESULT onRButtonDown(WPARAM w, LPARAM l) override { return forwardMouse(WM_RBUTTONDOWN, w, l); }
    LRESULT onRButtonUp(WPARAM w, LPARAM l) override { return forwardMouse(WM_RBUTTONUP, w, l); }
    LRESULT onMouseMove(WPARAM w, LPARAM l) override { return forwardMouse(WM_MOUSEMOVE, w, l); }
    // The game screen knows no double clicks: each is one more click.
    LRESULT onLButtonDblClk(WPARAM w, LPARAM l) override { return onLButtonDown(w, l); }
    LRESULT onRButtonDblClk(WPARAM w, LPARAM l) override { return onRButtonDown(w, l); }
    LRESULT onDropFiles(WPARAM w, LPARAM l) override;

    /// Between a point of this window and one of the target's client area (null: `target`), by the two sizes. Either
    /// stays as it is when the size that it would divide by is empty.
    FCPoint toTarget(FCPoint point, HWND other = nullptr) const;
    FCPoint fromTarget(FCPoint point, HWND other = nullptr) const;
    /// In the target's coordinates. True when the cursor lies over this window; else it is only converted.
    bool cursorPos(POINT& out, HWND other = nullptr) const;
    void setCursorPos(FCPoint point, HWND other = nullptr) const;

    HWND target = nullptr;

private:
    LRESULT forwardMouse(UINT message, WPARAM w, LPARAM l);
};

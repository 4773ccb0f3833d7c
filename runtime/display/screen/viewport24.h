// A child window that shows a true-colour surface.
#pragma once

#include "lib/core/ui/window.h"
#include "lib/media/surface/surface24.h"
#include "lib/protocol/runtime_link.h"
#include "runtime/display/windows/window_kinds.h"

class FCViewport24 : public FCChildWindow {
public:
    /// The surface gets the rectangle's size.
    FCViewport24(HWND parentWindow, const char* windowName, const FCRect& rect);

    int classType() const override { return Viewport24Kind; }
    UINT classStyle() const override { return CS_BYTEALIGNCLIENT; }
    const char* className() const override { return runtime_link::kViewportClass; }
    int showCommand() const override { return visible ? SW_SHOWNORMAL : SW_HIDE; }
    void onPaint(PAINTSTRUCT* paint) override;

    using FCChildWindow::create;
    virtual bool create(bool shown);

    FCVSurface24 surface;
    bool noSurfacePaint = false;
    bool visible = true;
};

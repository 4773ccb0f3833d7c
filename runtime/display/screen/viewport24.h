// A child window that shows a true-colour surface.
#pragma once

#include "lib/core/ui/window.h"
#include "lib/media/surface/surface24.h"

class FCViewport24 : public FCChildWindow {
public:
    static constexpr int kClassType = 13;

    /// The surface gets the rectangle's size.
    FCViewport24(HWND parentWindow, const char* windowName, const FCRect& rect);

    int classType() const override { return kClassType; }
    UINT classStyle() const override { return CS_BYTEALIGNCLIENT; }
    const char* className() const override { return "FCViewport24"; }
    int showCommand() const override { return visible ? SW_SHOWNORMAL : SW_HIDE; }
    void onPaint(PAINTSTRUCT* paint) override;

    using FCChildWindow::create;
    virtual bool create(bool shown);

    FCVSurface24 surface;
    bool noSurfacePaint = false;
    bool visible = true;
};

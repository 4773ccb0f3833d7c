// A small window that shows the picture under the mouse at its full size.
#pragma once

#include "lib/core/ui/window.h"
#include "lib/media/surface/surface24.h"

class PicturePreviewWindow : public FCWindow {
public:
    using FCWindow::FCWindow;

    /// Unless forced, these do nothing when that file or source is shown already.
    void showFile(const FCString& path, bool force = false);
    void showSurface(const FCVSurface24& surface, int id, bool force = false);

    /// Both apply from the next picture on. Without a fixed size the window follows the picture.
    FCSize fixedSize;
    int zoomPercent = 100;

    const char* className() const override { return "PicturePreviewWindow"; }
    DWORD style() const override { return WS_POPUP | WS_CAPTION; }
    int showCommand() const override { return SW_SHOWNOACTIVATE; }
    void onPaint(PAINTSTRUCT* painting) override;

private:
    FCSize clientSize() const;
    FCString title() const;
    void refresh();

    FCString path_;
    int sourceId_ = 0;
    FCVSurface24 picture_;
    FCVSurface24 shown_;
};

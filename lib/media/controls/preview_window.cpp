#include "lib/media/controls/preview_window.h"

#include "lib/core/files/path_name.h"

namespace {

constexpr int kSmallestSide = 8;

}  // namespace

void PicturePreviewWindow::showFile(const FCString& path, bool force) {
    if (!force && path == path_)
        return;
    picture_.loadFile(path.c_str());
    path_ = path;
    sourceId_ = 0;
    refresh();
}

void PicturePreviewWindow::showSurface(const FCVSurface24& surface, int id, bool force) {
    if (!surface.hasPicture() || (!force && id == sourceId_))
        return;
    picture_.assign(surface);
    path_.clear();
    sourceId_ = id;
    refresh();
}

FCSize PicturePreviewWindow::clientSize() const {
    const FCSize size = fixedSize.cx > 0 && fixedSize.cy > 0 ? fixedSize : picture_.bounds().size();
    const int shorterSide = std::min(size.cx, size.cy);
    const int zoom = shorterSide * zoomPercent / 100 < kSmallestSide ? kSmallestSide * 100 / shorterSide : zoomPercent;
    return {std::max(size.cx * zoom / 100, 1), std::max(size.cy * zoom / 100, 1)};
}

FCString PicturePreviewWindow::title() const {
    const FCString size = FCString::format(" %dx%d", picture_.width(), picture_.height());
    if (path_.empty())
        return FCString::format("key:%08x", sourceId_) + size;
    const FCPathName file(path_);
    return FCString(file.getFileName()) + size + "(" + file.getFolder() + ")";
}

void PicturePreviewWindow::refresh() {
    const FCSize size = clientSize();
    shown_.create(size.cx, size.cy);
    picture_.smoothStretchTo(shown_);
    if (!isLive())
        return;
    RECT frame = shown_.bounds();
    AdjustWindowRect(&frame, style(), FALSE);
    setSize(frame.right - frame.left, frame.bottom - frame.top);
    SetWindowTextA(handle, title().c_str());
    redraw();
}

void PicturePreviewWindow::onPaint(PAINTSTRUCT* painting) {
    FCDeviceContext dc(painting->hdc, FCDeviceContext::Kind::Lent);
    shown_.draw(dc);
}

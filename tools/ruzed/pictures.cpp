#include "tools/ruzed/pictures.h"

#include <algorithm>
#include <utility>

#include "lib/core/files/file.h"
#include "lib/media/image/dib.h"

namespace {

constexpr int kOverlayLevel = 12;
constexpr int kGridStep = 100;
constexpr COLORREF kGridColor = RGB(0x40, 0x40, 0x40);
constexpr FCSize kCapturedClient{800, 600};

void drawGrid(FCVSurface24& canvas, int step) {
    const auto line = [&canvas](const FCRect& rect) { canvas.fill(kGridColor, &rect); };
    for (int y = 0; y < canvas.height(); y += step)
        line({0, y, canvas.width(), y + 1});
    for (int x = step; x < canvas.width(); x += step)
        line({x, 0, x + 1, canvas.height()});
}

}  // namespace

template <class Surface>
bool loadPicture(Surface& surface, const char* path) {
    try {
        surface.loadFile(path);
        return true;
    } catch (const CannotOpenException&) {
    } catch (const CannotReadException&) {
    }
    return false;
}
template bool loadPicture(FCVSurface&, const char*);

const FCVSurface* Pictures::shownOverlay() const {
    if (!overlay_)
        return nullptr;
    return zoom_ == 1 ? &*overlay_ : &smallOverlay_;
}

void Pictures::setZoom(int zoom) {
    if (std::exchange(zoom_, zoom) != zoom && overlayRetired_)
        overlay_.reset();
    deriveBackground();
    deriveOverlay();
}

void Pictures::deriveBackground() {
    if (zoom_ == 1)
        return;
    smallBackground_.create(background_.width() / zoom_, background_.height() / zoom_);
    if (isCanvas_)
        drawGrid(smallBackground_, kGridStep / zoom_);
    else
        background_.smoothStretchTo(smallBackground_);
}

void Pictures::deriveOverlay() {
    if (zoom_ == 1 || !overlay_)
        return;
    smallOverlay_.release();
    smallOverlay_.create(overlay_->width() / zoom_, overlay_->height() / zoom_);
    smallOverlay_.copyPalette(*overlay_);
    overlay_->stretchTo8(smallOverlay_, stretchArea(smallOverlay_.bounds(), overlay_->bounds()), kStretchAll);
}

void Pictures::loadBackground(const char* path) {
    if (!loadPicture(background_, path))
        return;
    isCanvas_ = false;
    deriveBackground();
}

void Pictures::loadOverlay(const char* path) {
    FCVSurface picture;
    if (!loadPicture(picture, path))
        return;
    overlay_ = picture;
    overlayRetired_ = false;
    deriveOverlay();
}

void Pictures::pasteBackground(const FCDib& dib) {
    const FCSize frame{GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)};
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    FCVSurface24 pasted;
    pasted.create(dib);
    if (pasted.width() == kCapturedClient.cx + 2 * frame.cx &&
        pasted.height() == kCapturedClient.cy + caption + 2 * frame.cy) {
        background_.create(kCapturedClient.cx, kCapturedClient.cy);
        pasted.copyTo(background_, {0, 0, frame.cx, caption + frame.cy, kCapturedClient.cx, kCapturedClient.cy});
    } else {
        background_.assign(pasted);
    }
    isCanvas_ = false;
    deriveBackground();
}

void Pictures::createCanvas(int width, int height) {
    background_.create(width, height);
    drawGrid(background_, kGridStep);
    isCanvas_ = true;
    deriveBackground();
}

void Pictures::mergeOverlay(const FCRect& area) {
    if (!overlay_)
        return;
    overlay_->copyTo24(background_, {area.left, area.top, 0, 0, area.width(), area.height()});
    overlay_.reset();
    isCanvas_ = false;
    deriveBackground();
}

void Pictures::compose(FCVSurface24& target, FCPoint origin, const FCRect& selection) const {
    shownBackground().copyRectTo(target, {0, 0, origin.x, origin.y, target.width(), target.height()});
    if (const FCVSurface* overlay = shownOverlay(); overlay && !selection.isEmpty()) {
        const BlitArea area{selection.left - origin.x, selection.top - origin.y, 0, 0,
                            selection.width(),         selection.height()};
        overlay->blendRectTo24(target, area, kOverlayLevel);
    }
}

FCVSurface24 Pictures::cutOut(const FCRect& selection) const {
    FCVSurface24 cut(std::max(selection.width(), 1), std::max(selection.height(), 1));
    if (const FCVSurface* overlay = shownOverlay())
        overlay->copyTo24(cut, {0, 0, 0, 0, cut.width(), cut.height()});
    else
        compose(cut, selection.topLeft(), selection);
    return cut;
}

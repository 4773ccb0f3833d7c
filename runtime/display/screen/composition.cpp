// How the game screen turns its dirty rectangles into pixels.
#include <vector>

#include "runtime/display/screen/layer_viewport.h"

namespace {

/// From this many rectangles on, the camera maps their bounds instead of each one.
constexpr int kManyRects = 5;

constexpr COLORREF kOverlayBoundsFill = RGB(64, 64, 224);
constexpr COLORREF kOverlayBoundsFrame = RGB(240, 0, 0);
constexpr COLORREF kOverlayRectFrame = RGB(0, 240, 0);
constexpr int kOverlayPenWidth = 2;
constexpr int kTrailOntoOverlayLevel = 12;
constexpr int kOverlayOntoTrailLevel = 8;

/// A copy, since drawing a layer may add to the set.
std::vector<FCRect> rectsOf(const FCRectSet& set) {
    return {set.rects().begin(), set.rects().end()};
}

/// Where a part of the camera's view lands on the screen.
FCRect zoomedRect(FCRect part, const FCRect& view, FCSize screen) {
    if (!part.intersect(view))
        return {};
    // The corner rounds down and the size rounds up. With a view 300 wide starting at 0 and a
    // screen of 640, a part from 10 to 15 starts at 6400 / 300 = 21 and is 3499 / 300 = 11 wide.
    return FCRect::fromXYWH(screen.cx * (part.left - view.left) / view.width(),
                            screen.cy * (part.top - view.top) / view.height(),
                            (part.width() * screen.cx + view.width() - 1) / view.width(),
                            (part.height() * screen.cy + view.height() - 1) / view.height());
}

bool hidesAllOf(const FCLayerSurface& layer, const FCRect& screen) {
    // Each condition rules out a way for something beneath to show through: a hidden or blended
    // layer, a key colour, a group's mask, an uncovered edge or transparent pixels.
    return layer.shown && layer.opacity == kFullLevel && layer.colourKey == kNoColorKey &&
           layer.group == FCLayerSurface::kNoGroup && layer.position.contains(screen) && !layer.surface.hasAlpha() &&
           layer.surface.isOpaque();
}

}  // namespace

void FCLayerViewport::invalidate(int x, int y, int cx, int cy) {
    FCAutoLock guard(lock);
    dirty.add(x, y, cx, cy);
}

void FCLayerViewport::invalidateLayer(int index) {
    FCAutoLock guard(lock);
    if (index == kBackground) {
        dirty.add(surface.bounds());
    } else if (const FCLayerSurface* layer = usedLayer(index)) {
        dirty.add(layer->getRect(FCLayerSurface::kPositionRect | FCLayerSurface::kOverlayRects));
        layer->invalidateSprites(dirty);
    }
}

void FCLayerViewport::update(const FCRect& rect, bool present) {
    FCAutoLock guard(lock);
    // Whatever was marked earlier is composed along with this area. The lock is taken again inside
    // compose, so it has to admit the thread that already holds it.
    dirty.add(rect);
    compose(present);
}

void FCLayerViewport::updateLayer(int index, bool present) {
    FCAutoLock guard(lock);
    if (index == kBackground)
        update(surface.bounds(), present);
    else if (const FCLayerSurface* layer = usedLayer(index))
        update(layer->getRect(FCLayerSurface::kDrawnRects), present);
}

void FCLayerViewport::compose(bool present) {
    FCAutoLock guard(lock);
    FCAutoLock dirtyGuard(dirty.lock());
    // While drawing is held, the set is left as it is, so the marked areas are drawn by the first
    // compose after the hold.
    if (drawHold < 0 || dirty.isEmpty())
        return;
    // Must come before any drawing, because drawScene and the camera path read the stored result.
    findOpaqueLayer(true);
    if (zoomOutput) {
        composeThroughCamera();
    } else {
        for (const FCRect& area : rectsOf(dirty))
            drawScene(surface, area, kLayerCount);
    }
    presentDirty(present);
    // Cleared only after presenting, which still reads the set. Both locks are held until then, so
    // an area that another thread marks through `invalidate` cannot be wiped undrawn. Without
    // `present` the set is cleared as well.
    dirty.clear();
}

int FCLayerViewport::findOpaqueLayer(bool recompute) {
    // The stored value dates from the last recomputation and is read without the lock.
    if (!recompute)
        return opaqueLayer;
    FCAutoLock guard(lock);
    for (const FCLayerSurface* layer : layerOrder)
        if (hidesAllOf(*layer, surface.bounds()))
            return opaqueLayer = layer->id;
    return opaqueLayer = kBackground;
}

void FCLayerViewport::drawBackdrop(FCVSurface24& target, const FCVSurface24& picture, FCRect area) const {
    // The origin shifts where the picture is read, not where it lands: with an origin of (100,
    // 50), the area at (10, 20) is read from (110, 70).
    if (area.intersect(surface.bounds()))
        picture.copyTo(target, {area.left, area.top, area.left + backgroundOrigin.left, area.top + backgroundOrigin.top,
                                area.width(), area.height()});
}

void FCLayerViewport::drawScene(FCVSurface24& target, const FCRect& area, int endLayer) {
    // The background is skipped when a layer hides the whole screen.
    if (opaqueLayer == kBackground && background && backgroundShown)
        drawBackdrop(target, *background, area);
    drawLayers(target, area, opaqueLayer, endLayer);
}

void FCLayerViewport::drawLayers(FCVSurface24& target, const FCRect& area, int firstLayer, int endLayer) {
    // The range includes firstLayer and excludes endLayer. kBackground is -1, so as the first
    // layer it admits every index from 0.
    for (FCLayerSurface* layer : layerOrder)
        if (layer->shown && firstLayer <= layer->id && layer->id < endLayer)
            layer->draw(target, area);
}

void FCLayerViewport::composeThroughCamera() {
    for (const FCLayerSurface* layer : layerOrder)
        if (layer->secondary)
            invalidateLayer(layer->id);
    // If nothing dirty touches the camera's view, the enlarged picture of an earlier pass is used
    // again.
    if (zoomInput && dirty.bounds().intersects(zoomSourceRect)) {
        for (const FCRect& area : rectsOf(dirty))
            drawScene(*zoomInput, area, zoomTopLayer);
        zoom();
    }
    // Has to follow the drawing into `zoomInput`, since it adds areas in screen coordinates to the
    // same set. The loop below takes a fresh copy that includes them.
    addZoomedRects();
    if (overlay)
        drawOverlay();
    for (const FCRect& area : rectsOf(dirty)) {
        drawBackdrop(surface, *zoomOutput, area);
        // Starts above the layers that are already in the enlarged picture, and skips those under
        // an opaque layer.
        drawLayers(surface, area, std::max(zoomTopLayer, opaqueLayer), kLayerCount);
    }
}

void FCLayerViewport::zoom() {
    // This changes the setting itself, so Direct3D is not tried again until someone selects it
    // anew. A stretch that fails below falls back for this pass only.
    if (zoomFilter == ZoomFilter::Direct3D && !presenter.hasDirect3D())
        zoomFilter = ZoomFilter::Balance;
    switch (zoomFilter) {
        case ZoomFilter::Direct3D:
            if (presenter.stretch(*zoomInput, zoomSourceRect, *zoomOutput, zoomOutput->bounds()))
                break;
            [[fallthrough]];
        case ZoomFilter::Balance: zoomInput->bilinearStretchTo(*zoomOutput, zoomSourceRect); break;
        case ZoomFilter::Quality: zoomInput->smoothStretchTo(*zoomOutput, zoomSourceRect); break;
        default: zoomInput->stretchTo24(*zoomOutput, stretchArea(zoomOutput->bounds(), zoomSourceRect), kStretchPixels);
    }
}

void FCLayerViewport::addZoomedRects() {
    // Four rectangles are mapped one by one; five are replaced by their common bounds. Either way
    // the loop runs over a copy, as it adds to the set.
    const std::vector<FCRect> changed = dirty.count() < kManyRects ? rectsOf(dirty) : std::vector{dirty.bounds()};
    for (const FCRect& area : changed)
        dirty.add(zoomedRect(area, zoomSourceRect, surface.bounds().size()));
}

void FCLayerViewport::drawOverlay() {
    if (dirty.isEmpty()) {
        overlay->fill(kOverlayBoundsFrame);
        return;
    }
    const FCRect screen = surface.bounds();
    const FCRect bounds = dirty.bounds();
    const BlitArea whole{0, 0, 0, 0, screen.width(), screen.height()};
    // The order matters: the fills wipe the last picture, the trail is blended over them, and the
    // frames are drawn on top to stay crisp.
    overlay->fill(RGB(0, 0, 0), &screen);
    overlay->fill(kOverlayBoundsFill, &bounds);
    if (overlayTrail)
        overlayTrail->blendBlt(*overlay, whole, kTrailOntoOverlayLevel);
    {
        // The inner block ends the device context before the overlay is read for the trail.
        const SurfaceDC dc(*overlay);
        bounds.drawFrame(dc.handle(), kOverlayBoundsFrame, kOverlayPenWidth);
        for (const FCRect& area : dirty.rects())
            area.drawFrame(dc.handle(), kOverlayRectFrame, kOverlayPenWidth);
    }
    // Feeding the finished overlay back into the trail lets earlier rectangles linger in later
    // pictures.
    if (overlayTrail)
        overlay->blendBlt(*overlayTrail, whole, kOverlayOntoTrailLevel);
}

void FCLayerViewport::presentDirty(bool present) {
    // The flag is brought up to date even when nothing is to be presented.
    const bool downscaling = isDownscaling();
    if (downscaling)
        displayFlags |= kDownscaling;
    else
        displayFlags &= ~kDownscaling;

    if (overlay && !hasProxy()) {
        // With the camera on, the overlay was already drawn during composition; a second pass
        // would blend the trail twice.
        if (!zoomOutput)
            drawOverlay();
        redraw();
    } else if (present && downscaling) {
        redraw();
    } else if (present) {
        for (const RECT area : rectsOf(dirty))
            redraw(&area);
    }
}

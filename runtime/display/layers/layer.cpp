/*
 * Ties one picture plane to a screen, from attachment to release, and works out where it and its
 * parts lie. Three coordinate systems meet here: the picture's own, the layer's, which holds
 * `surfaceRect` and `source`, and the screen's, which holds `position`. On detaching, `release`
 * runs before `reset`, because letting go of the select items still needs `owner` and `id`. While
 * a secondary is set, `surface` is only a view of it, which `refreshFromSecondary` rebuilds when
 * the source or the size changes.
 */
#include "runtime/display/layers/layer.h"

#include <algorithm>

#include "runtime/display/layers/select_item.h"
#include "runtime/display/screen/layer_viewport.h"
#include "runtime/display/sprites/animation_area.h"
#include "runtime/display/sprites/sprite.h"

void scobjPalette::refreshFrom(const UxLayerSurface& picture) {
    if (!picture.surface())
        return;
    count = kPaletteSize;
    for (int i = 0; i < kPaletteSize; ++i) {
        const BYTE grey = static_cast<BYTE>(i);
        entries[i] = picture.surface8() ? picture.surface8()->palette()[i] : RGBQUAD{grey, grey, grey, 0};
    }
}

FCLayerSurface::FCLayerSurface() = default;

FCLayerSurface::~FCLayerSurface() {
    // Their threads draw into this layer.
    animationAreas.clear();
    release();
}

bool FCLayerSurface::attach(FCLayerViewport& viewport, int index, int sortOrder, const FCRect& place,
                            FCPoint sourceOrigin) {
    if (owner)
        return false;
    id = index;
    order = sortOrder;
    setGeometry(place.left, place.top, place.width(), place.height(), sourceOrigin.x, sourceOrigin.y);
    owner = &viewport;
    return true;
}

void FCLayerSurface::detach() {
    if (!owner)
        return;
    release();
    reset();
    surface.release();
}

void FCLayerSurface::createSurface(const LayerPicture& picture) {
    release();
    keepFlag = picture.keepFlag;
    wrapWidth = picture.wrapSize.cx;
    wrapHeight = picture.wrapSize.cy;
    colourKey = picture.colourKey;
    opacity = picture.opacity;
    busy = false;
    surface.create(picture.kind, picture.rect.width(), picture.rect.height(), this);
    palette.refreshFrom(surface);
    surfaceRect.setXYWH(picture.rect.left, picture.rect.top, surface.width(), surface.height());
    // Needs the new surface: kTopLeftColorKey is replaced here by the colour of its top left
    // pixel, so drawing over that pixel later does not change the key.
    colourKey = transparentColour();
}

void FCLayerSurface::release() {
    clearSprites();
    group = kNoGroup;
    overlays.clear();
    // Adopted, not dropped, so that the layer is left with the whole picture instead of the last
    // view of it.
    adoptSecondary();
    releaseSlots();
    mask.reset();
}

// Leaves the slots and the click map alone and drops a secondary unadopted, so `release` has to
// come first.
void FCLayerSurface::reset() {
    owner = nullptr;
    id = kNoId;
    position = {};
    opacity = kFullLevel;
    wrapWidth = wrapHeight = 0;
    colourKey = kNoColorKey;
    shown = wrapOn = busy = false;
    order = 0;
    wrapAxes = secondaryFlags = 0;
    lastSource = lastPosition = {};
    surface.setOwner(this);
    extension.reset();
    secondary.reset();
    clearSprites();
}

void FCLayerSurface::setGeometry(int x, int y, int width, int height, int sourceX, int sourceY) {
    position.setXYWH(x, y, width > 0 ? width : position.width(), height > 0 ? height : position.height());
    // Uses the size just settled above: on a 640 x 480 layer, a width of 0 and a height of 200
    // make both rectangles 640 x 200.
    source.setXYWH(sourceX, sourceY, position.width(), position.height());
}

FCRect FCLayerSurface::getRect(unsigned parts) const {
    if (parts & kSourceRect)
        return source;
    FCRect rect = parts & kPositionRect ? position : FCRect();
    if (parts & kOverlayRects)
        overlays.uniteRects(rect, position.topLeft());
    if (parts & kSpriteRects)
        uniteSpriteRects(rect);
    return rect;
}

// Goes from the picture to the layer, then to the screen: with `surfaceRect.left` 20,
// `source.left` 50 and `position.left` 100, an x of 40 becomes 60 and then 110.
bool FCLayerSurface::clipRect(FCRect& rect) const {
    rect.offset(surfaceRect.left, surfaceRect.top);
    sourceToScreen(rect);
    return rect.intersect(position);
}

void FCLayerSurface::invalidate(const FCRect* rect) {
    if (!shown || opacity <= 0 || !owner)
        return;
    // A copy, since `clipRect` changes its argument. Without a `rect` the area is the position
    // itself and needs no clipping.
    if (FCRect area = rect ? *rect : position; !rect || clipRect(area))
        owner->invalidate(area.left, area.top, area.width(), area.height());
}

int FCLayerSurface::transparentColour(bool raw) const {
    return !raw && colourKey == kTopLeftColorKey ? static_cast<int>(surface.pixel(0, 0)) : colourKey;
}

const FCVSurface* FCLayerSurface::groupMask() const {
    return owner && group >= 0 ? owner->groupValue(group) : nullptr;
}

void FCLayerSurface::blitFrom(const FCVSurface& picture, BlitArea area, int key) {
    if (area.width == 0)
        area.width = picture.width();
    if (area.height == 0)
        area.height = picture.height();
    if (key == kNoColorKey)
        takePalette(picture);
    picture.copyToLayer(surface, area, key);
}

void FCLayerSurface::takePalette(const FCVSurface& picture, int first, int count) {
    surface.setPaletteFrom(picture, first, count);
    // Copies every entry again, even after a partial change, so that `palette` matches the
    // picture.
    palette.refreshFrom(surface);
}

// The place grows or shrinks to the full picture with its top left kept: a 400 x 300 view of an
// 800 x 600 picture ends up 800 x 600.
bool FCLayerSurface::adoptSecondary() {
    if (!secondary)
        return false;
    surface = *secondary;
    surface.setOwner(this);
    secondary.reset();
    source = {0, 0, surfaceRect.width(), surfaceRect.height()};
    position.setXYWH(position.left, position.top, source.width(), source.height());
    lastSource = lastPosition = {};
    return true;
}

void FCLayerSurface::refreshFromSecondary() {
    // Only the size is compared, so a layer that merely moves keeps its view.
    const bool resized = !lastPosition.isSameSize(position);
    if (!secondary || (!resized && lastSource == source))
        return;
    if (resized) {
        surface.create(secondary->kind(), position.width(), position.height(), this);
        if (const FCVSurface* indexed = secondary->surface8())
            surface.setPaletteFrom(*indexed);
        if (secondary->hasAlpha())
            surface.createAlpha(kNoColorKey, secondary->hasAlpha256(), 0);
    }
    const FCRect cropped = FCRect::fromXYWH(source.left, source.top, position.width(), position.height());
    // For a 400 x 200 source shown at 200 x 100, kScaleSecondary halves the whole source; without
    // it, the top left 200 x 100 is taken at its own size.
    const StretchArea view = stretchArea(surface.bounds(), secondaryFlags & kScaleSecondary ? source : cropped);
    // At its own size, a true-colour stretch would blend onto the previous view instead of replacing it.
    const bool copied = view.isUnscaled() && secondary->surface24() && surface.surface24() &&
                        secondary->copyRectTo24(*surface.surface24(), view.unscaled());
    secondary->stretchTo(surface, view, copied ? kStretchAlpha : kStretchAll);
    lastSource = source;
    lastPosition = position;
}

void FCLayerSurface::releaseSlot(int index) {
    if (index < 0 || index >= kSlotCount)
        return;
    // Erasing an item invalidates the screen, whose lock comes first.
    FCAutoLock screenGuard(owner ? owner->lock : lock);
    // Without an owner both guards take this same lock, so it must be re-entrant.
    FCAutoLock guard(lock);
    FCLayerSelectItem* const item = slots[index];
    if (!item)
        return;
    item->hide();
    item->detach();
    // Only the pointer is cleared; the item is not deleted here.
    slots[index] = nullptr;
    if (owner)
        owner->forgetLayerSlot(id, index);
}

void FCLayerSurface::releaseSlots() {
    // Without a click map the slots are not visited.
    if (!workSurface)
        return;
    for (int index = 0; index < kSlotCount; ++index)
        releaseSlot(index);
    workSurface.reset();
}

void FCLayerSurface::clearSprites() {
    sprites.clear();
}

void FCLayerSurface::uniteSpriteRects(FCRect& rect) const {
    for (const auto& [number, sprite] : sprites)
        sprite->uniteRects(rect, position.left, position.top);
}

void FCLayerSurface::invalidateSprites(FCRectSet& set) const {
    for (const auto& [number, sprite] : sprites)
        sprite->addRects(set, position.left, position.top);
}

// Sprites are drawn by ascending number, so a higher one comes out over a lower one. The result
// says that the layer has sprites, not that one of them met `clip`.
bool FCLayerSurface::drawSprites(FCVSurface24& screen, const FCRect& clip) {
    constexpr int kOwnLevel = -1;
    for (const auto& [number, sprite] : sprites)
        sprite->drawOnLayer(clip, screen, position.left, position.top, kOwnLevel);
    return hasSprites();
}

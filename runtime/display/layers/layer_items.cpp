// What makes a layer carry select items: their slots, the click map of their codes, and the hit test.
#include <algorithm>

#include "lib/core/system/diagnostic.h"
#include "runtime/display/layers/layer.h"
#include "runtime/display/layers/select_item.h"
#include "runtime/display/screen/layer_viewport.h"

namespace {

constexpr int kHotSpotSize = 2;

bool isCode(int code) {
    return code >= 0 && code < FCLayerSurface::kSlotCount;
}

}  // namespace

// Gives null for a code out of range as well as for an empty slot, so callers need just one test.
FCLayerSelectItem* FCLayerSurface::itemAt(int code) const {
    return isCode(code) ? slots[code] : nullptr;
}

void FCLayerSurface::attachItem(int code, FCLayerSelectItem* item, int x, int y, unsigned flags) {
    if (!item || item->layer || code < kFirstItemCode || code > kLastItemCode)
        return;
    // Drawing the item invalidates the screen, whose lock comes first.
    FCAutoLock screenGuard(owner ? owner->lock : lock);
    FCAutoLock guard(lock);
    // The click map has to exist before the item is attached, because an item skips writing its
    // hit area when the layer has none.
    create();
    if (slots[code])
        releaseSlot(code);
    // Stored before attach(), whose hooks may already look the item up by its code.
    slots[code] = item;
    item->attach(code, *this, x, y, flags);
}

bool FCLayerSurface::isItemEnabled(int code) {
    FCAutoLock guard(lock);
    const FCLayerSelectItem* item = itemAt(code);
    return item && item->enableCount >= 0;
}

void FCLayerSurface::enableItem(int code) {
    FCAutoLock screenGuard(owner ? owner->lock : lock);
    FCAutoLock guard(lock);
    if (FCLayerSelectItem* item = itemAt(code))
        item->enable();
}

void FCLayerSurface::disableItem(int code) {
    FCAutoLock screenGuard(owner ? owner->lock : lock);
    FCAutoLock guard(lock);
    if (FCLayerSelectItem* item = itemAt(code))
        item->disable();
}

int FCLayerSurface::itemCondition(int code) {
    FCAutoLock guard(lock);
    FCLayerSelectItem* item = itemAt(code);
    return item ? item->condition() : 0;
}

void FCLayerSurface::setItemCondition(int code, int index, bool redraw) {
    FCAutoLock screenGuard(owner ? owner->lock : lock);
    FCAutoLock guard(lock);
    if (FCLayerSelectItem* item = itemAt(code))
        item->setCondition(index, redraw);
}

int FCLayerSurface::enterItem(int code) {
    FCLayerSelectItem* item = itemAt(code);
    return item && item->enableCount >= 0 ? item->onEnter(*this) : 0;
}

int FCLayerSurface::leaveItem(int code) {
    FCLayerSelectItem* item = itemAt(code);
    return item && item->enableCount >= 0 ? item->onLeave(*this) : 0;
}

int FCLayerSurface::releaseItem(int code) {
    constexpr int kClicked = 0x10000;
    FCLayerSelectItem* item = itemAt(code);
    // The added 0x10000 makes the result non-zero for code 0 too, and code 5 comes back as
    // 0x10005.
    return item && item->enableCount >= 0 && item->onRelease(*this) ? code + kClicked : 0;
}

int FCLayerSurface::moveOverItem(int code, int x, int y) {
    FCLayerSelectItem* item = itemAt(code);
    if (!item || item->enableCount < 0)
        return 0;
    const FCPoint point = toPicture(x, y);
    return item->onMove(*this, point.x, point.y);
}

// Unlike entering, leaving, moving and releasing, a press reaches the item without a look at its
// enable count. An empty slot answers 1, so a press on the bare layer is reported as well.
int FCLayerSurface::pressItem(int code, int x, int y) {
    FCLayerSelectItem* item = itemAt(code);
    if (!item)
        return 1;
    const FCPoint point = toPicture(x, y);
    return item->onPress(*this, point.x, point.y);
}

bool FCLayerSurface::itemActsOnPress(int code) {
    FCLayerSelectItem* item = itemAt(code);
    return item && item->actsOnPress();
}

// The map has the size of the surface because hitTest() reads both at the same pixel. A map that
// already exists is kept with its contents.
void FCLayerSurface::create() {
    if (workSurface)
        return;
    try {
        workSurface = std::make_unique<FCVSurface>(surface.width(), surface.height());
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemoryException("FCLayerSurface - create()");
    }
}

void FCLayerSurface::fillClickMap(int fill, bool hitOnly) {
    create();
    // The map holds one byte per pixel, so just the low byte of the fill counts: -1 becomes 255
    // and 0x105 becomes 5.
    workSurface->fill(fill & 0xFF);
    // When set, hitTest() no longer reports the layer itself, just the places where the map has a
    // code.
    keepFlag = hitOnly;
}

// Maps a screen point to the picture, allowing for scrolling: with position.left at 100 and
// source.left at 40, a screen x of 130 gives 70. surfaceRect is not taken off here; hitTest() does
// that itself.
FCPoint FCLayerSurface::toPicture(int x, int y) const {
    return {x + source.left - position.left, y + source.top - position.top};
}

// Goes from pixels of the surface to the screen, so it also adds the corner of surfaceRect, the
// step that hitTest() takes the other way.
FCRect FCLayerSurface::toScreen(FCRect rect) const {
    rect.offset(surfaceRect.left + position.left - source.left, surfaceRect.top + position.top - source.top);
    return rect;
}

bool FCLayerSurface::isRectShown(const FCRect& rect) const {
    FCRect clipped = rect;
    // Clipping trims a rectangle that is partly out of view, so an unchanged size means that the
    // whole of it shows.
    return clipRect(clipped) && !clipped.isEmpty() && clipped.isSameSize(rect);
}

bool FCLayerSurface::itemHotSpot(int code, FCPoint* point) {
    FCLayerSelectItem* item = itemAt(code);
    if (!item)
        return false;
    // With the default centring, an item of 40 by 20 has its spot 20 right of and 10 below its
    // corner. The spot has to be wholly visible to count, and the caller's point is written on
    // success alone.
    const FCRect spot = FCRect::fromXYWH(item->rect.left + item->hotSpotX(), item->rect.top + item->hotSpotY(),
                                         kHotSpotSize, kHotSpotSize);
    if (!isRectShown(spot))
        return false;
    if (point)
        *point = toScreen(spot).topLeft();
    return true;
}

bool FCLayerSurface::hotSpotPoint(int code, FCPoint* point) {
    // A layer with a secondary surface is treated as having no item here, so its source is never
    // scrolled.
    const FCLayerSelectItem* item = secondary ? nullptr : itemAt(code);
    if (!item)
        return false;
    if (itemHotSpot(code, point))
        return true;
    if (!(secondaryFlags & kScrollToItems))
        return false;
    const FCRect before = source;
    const FCRect onScreen = toScreen(item->rect);
    // An item that starts below the top of the window is aligned with the window's bottom, any
    // other with its top. With surfaceRect.top at 0, an item in rows 300 to 340 and a window 200
    // high, the source moves to 140 and shows rows 140 to 340.
    const int top = position.top < onScreen.top ? surfaceRect.top + item->rect.bottom - position.height()
                                                : item->rect.top + surfaceRect.top;
    // source itself is moved because itemHotSpot() computes visibility and screen position from
    // it. The first try keeps the horizontal scroll, the second aligns the item's left edge, and
    // if both fail the old source is put back.
    source.moveTo(source.left, top);
    bool found = itemHotSpot(code, point);
    if (!found) {
        source.moveTo(item->rect.left + surfaceRect.left, top);
        found = itemHotSpot(code, point);
    }
    if (!found)
        source = before;
    else if (owner)
        owner->updateLayer(id, true);
    return found;
}

int FCLayerSurface::hitTest(int x, int y) {
    if (busy || !shown || (opacity == 0 && !(secondaryFlags & kHitAtLevelZero)))
        return 0;
    // The result packs layer and item into one number: layer 3 with code 7 gives 3 * kSlotCount +
    // 7, and code 0 stands for the layer itself.
    const int layerId = id * kSlotCount;
    FCAutoLock guard(lock);
    if (!position.isInside(x, y))
        return 0;
    const int key = transparentColour();
    const FCVSurface* alpha = surface.alphaPlane();
    const auto isClear = [&](int px, int py) {
        return static_cast<int>(surface.pixel(px, py)) == key || (alpha && alpha->getPixel(px, py) == 0);
    };
    const FCSize size = secondary ? FCSize{secondary->width(), secondary->height()} : FCSize{};
    // When the secondary surface differs in size from the window or the source, the usual offsets
    // are not used. The point is taken relative to the position and tested against the surface
    // alone; the click map is not read, so at most the layer itself is hit.
    if (secondary && (size != position.size() || (!source.isEmpty() && source.size() != size))) {
        const int px = x - position.left;
        const int py = y - position.top;
        const bool opaque = surface.bounds().isInside(px, py) && !isClear(px, py);
        return opaque && !keepFlag ? layerId : 0;
    }
    const FCPoint inPicture = toPicture(x, y);
    if (!surfaceRect.isInside(inPicture.x, inPicture.y))
        return 0;
    const int px = inPicture.x - surfaceRect.left;
    const int py = inPicture.y - surfaceRect.top;
    const int code = workSurface ? workSurface->getPixel(px, py) : 0;
    // A code in the map wins over transparency, so an item can be hit where its picture is clear.
    // A clear pixel without a code lets the point fall through; an opaque one without a code hits
    // the layer, unless just codes count.
    if (isClear(px, py))
        return code ? layerId + code : 0;
    if (workSurface)
        return keepFlag && code == 0 ? 0 : layerId + code;
    return keepFlag ? 0 : layerId;
}

void FCLayerSurface::load(UxLayerSurface::Kind kind, const char* path, int transparent, int level, bool hitOnly,
                          int decode, unsigned effects) {
    release();
    keepFlag = hitOnly;
    busy = false;
    surface.load(kind, path, effects, decode, this);
    // Palette, wrap periods and surfaceRect are all read from the surface, so they have to follow
    // its load. The wrap periods start as the picture's own size, and surfaceRect covers all of
    // it.
    palette.refreshFrom(surface);
    wrapWidth = surface.width();
    wrapHeight = surface.height();
    opacity = level;
    colourKey = transparent;
    surfaceRect = surface.bounds();
    colourKey = transparentColour();
}

void FCLayerSurface::setPaletteEntry(int index, int red, int green, int blue) {
    if (index < 0 || index >= kPaletteSize)
        return;
    // The layer's copy is stored blue first, while the surface call takes red first. Both are
    // written together so that they agree.
    palette.entries[index] = {static_cast<BYTE>(blue), static_cast<BYTE>(green), static_cast<BYTE>(red), 0};
    surface.setPaletteEntry(index, red, green, blue);
}

FCRect FCLayerSurface::drawnRect() const {
    return getRect(kPositionRect | kOverlayRects);
}

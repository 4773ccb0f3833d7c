/*
 * Takes a select item through its time on a layer, from attaching to detaching. Two nested counts
 * hold its state, where 0 or more means shown or enabled; the virtual hooks run when a count
 * crosses between -1 and 0, and a refusal takes that step back. An item writes its code into the
 * layer's click map only while it is both shown and enabled, so the map is updated along with the
 * counts.
 */
#include "runtime/display/layers/select_item.h"

#include "runtime/display/layers/layer.h"

// Drops the layer without calling onDetach() or clearing the hit area, so an attached item has to
// be detached first.
void FCLayerSelectItem::init() {
    mask.reset();
    layer = nullptr;
    showCount = enableCount = 0;
    maskKey = 0;
    flags = 0;
    code = kNoCode;
    normalLevel = hoverLevel = disabledLevel = kFullLevel;
    hotSpot = {kCentred, kCentred};
}

void FCLayerSelectItem::attach(int slot, FCLayerSurface& on, int x, int y, unsigned attachFlags) {
    flags |= attachFlags & kAttachItemFlags;
    // Code and layer are set before the hook and the mask, because buildHitMask() writes the code
    // and does nothing without a layer. The mask is looked at after onAttach(), so one supplied by
    // the hook counts.
    code = slot;
    rect.moveTo(x, y);
    layer = &on;
    onAttach(on);
    if (mask)
        buildHitMask(maskKey);
    // Hidden before the first enable, so that an item attached hidden writes no hit area.
    showCount = -1;
    // The count starts one step away from its goal, so that the step crosses the boundary and the
    // matching hook runs once in either case.
    if (attachFlags & kAttachDisabled) {
        enableCount = 0;
        disable();
    } else {
        enableCount = -1;
        enable();
    }
    if (!(attachFlags & kAttachHidden))
        show();
}

void FCLayerSelectItem::detach() {
    if (!layer)
        return;
    onDetach(*layer);
    code = kNoCode;
    // Needs the layer and the old rectangle, so both are reset after it.
    clearHitArea();
    layer = nullptr;
    rect.moveTo(0, 0);
    enableCount = showCount = 0;
}

void FCLayerSelectItem::removeFromLayer() {
    if (layer)
        layer->releaseSlot(code);
}

int FCLayerSelectItem::show() {
    if (!layer)
        return showCount;
    // From -2, the first show reaches -1 and draws nothing; the second reaches 0 and draws.
    if (++showCount == 0 && !draw(*layer, enableCount >= 0))
        showCount = -1;
    writeHitArea();
    return showCount;
}

int FCLayerSelectItem::hide() {
    if (!layer)
        return showCount;
    if (--showCount == -1 && !erase(*layer, enableCount >= 0))
        ++showCount;
    if (showCount < 0)
        clearHitArea();
    return showCount;
}

int FCLayerSelectItem::enable() {
    if (!layer)
        return enableCount;
    if (++enableCount == 0 && !onEnable(*layer, showCount >= 0))
        enableCount = -1;
    writeHitArea();
    return enableCount;
}

int FCLayerSelectItem::disable() {
    if (!layer)
        return enableCount;
    if (--enableCount == -1 && !onDisable(*layer, showCount >= 0))
        enableCount = 0;
    // A hidden item has no hit area left to wipe, since hide() cleared it.
    if (enableCount < 0 && showCount >= 0 && layer->workSurface) {
        if (mask)
            layer->workSurface->fillMasked(*mask, {rect.left, rect.top, 0, 0, rect.width(), rect.height()}, 0);
        else
            layer->workSurface->fill(0, &rect);
    }
    return enableCount;
}

void FCLayerSelectItem::clearArea(const FCRect* area) {
    if (!layer)
        return;
    const int fill = layer->transparentColour();
    // A negative transparent colour is no index, so 0 is used instead.
    layer->surface.fill(fill < 0 ? 0 : fill, area ? area : &rect, mask.get());
}

void FCLayerSelectItem::invalidate() {
    if (layer)
        layer->invalidate(&rect);
}

void FCLayerSelectItem::buildHitMask(int key) {
    if (!layer || !mask)
        return;
    // GDI may still hold batched drawing, which has to reach the bitmap before its bytes are read
    // directly.
    GdiFlush();
    std::uint8_t* bytes = mask->bits();
    // With key 0 and code 7, the bytes 0, 3, 9 become 0, 7, 7. Padding at the row ends is
    // converted along with the pixels.
    for (std::size_t i = 0, count = static_cast<std::size_t>(mask->pitch()) * mask->height(); i < count; ++i)
        bytes[i] = bytes[i] == static_cast<std::uint8_t>(key) ? 0 : static_cast<std::uint8_t>(code);
}

void FCLayerSelectItem::applyHoverLevel() {
    if (showCount >= 0 && enableCount >= 0)
        setLayerLevel(hoverLevel);
}

void FCLayerSelectItem::applyStateLevel() {
    if (showCount >= 0)
        setLayerLevel(enableCount >= 0 ? normalLevel : disabledLevel);
}

void FCLayerSelectItem::applyNormalLevel() {
    if (showCount >= 0)
        setLayerLevel(normalLevel);
}

void FCLayerSelectItem::applyDisabledLevel() {
    if (showCount >= 0)
        setLayerLevel(disabledLevel);
}

int FCLayerSelectItem::screenX() const {
    return layer ? layer->position.left + rect.left : 0;
}

int FCLayerSelectItem::screenY() const {
    return layer ? layer->position.top + rect.top : 0;
}

void FCLayerSelectItem::setLayerLevel(int level) {
    if (layer && (flags & kSetsLayerLevel))
        layer->opacity = level;
}

// Callers make sure there is a layer. A mask already holds the item's codes and is copied; without
// one the whole rectangle takes the code.
void FCLayerSelectItem::writeHitArea() {
    if (showCount < 0 || enableCount < 0 || !layer->workSurface)
        return;
    if (mask)
        mask->copyTo(*layer->workSurface, {rect.left, rect.top, 0, 0, rect.width(), rect.height()}, 0);
    else
        layer->workSurface->fill(code, &rect);
}

void FCLayerSelectItem::clearHitArea() {
    if (layer->workSurface)
        layer->workSurface->fill(0, &rect);
}

// With 3 items, next from 2 gives 0, previous from 0 gives 2, and a request for 3 gives -1.
int stepItemIndex(int request, int current, int count) {
    if (request == kNextIndex)
        return current + 1 >= count ? 0 : current + 1;
    if (request == kPreviousIndex)
        return current - 1 < 0 ? count - 1 : current - 1;
    return request < 0 || request >= count ? -1 : request;
}

/*
 * Creates and tears down the game screen and manages its layer slots, mask groups and helper
 * threads. A layer in use has its bit in `layerUsed` and its address in `layerOrder`; setLayer and
 * removeLayer change both under `lock`. Other methods reach a layer through usedLayer, so an index
 * without a layer has no effect. Removing a visible layer leads straight into composition, while
 * showing one goes through a transition.
 */
#include "runtime/display/screen/layer_viewport.h"

#include <algorithm>

#include "runtime/display/presentation/proxy_viewport.h"

FCLayerViewport::FCLayerViewport(HWND parentWindow, const char* windowName, const FCRect& rect)
    : FCViewport24(parentWindow, windowName, rect) {
    dirty.setClip(surface.bounds());
}

FCLayerViewport::~FCLayerViewport() {
    // The threads end first, because they may use anything below.
    ++paintHeld;
    stopJoystickThread();
    stopWorker();
    deleteGroup(kAllGroups, true);
    // Select items report their removal to members that would be gone before the layers.
    for (FCLayerSurface& layer : layers)
        layer.detach();
    dragWindow.reset();
    presenter.releaseAll();
    deleteProxy();
    // Closing here rather than in the base destructor lets messages sent meanwhile still reach
    // this class's handlers.
    close();
}

FCLayerSurface* FCLayerViewport::usedLayer(int index) {
    // The range is tested first, because the bitset does not check its index. kBackground yields
    // null too, so callers that accept it test for it separately.
    return index >= 0 && index < kLayerCount && layerUsed[index] ? &layers[index] : nullptr;
}

void FCLayerViewport::setLayer(int index, const LayerSetup& setup) {
    if (index < 0 || index >= kLayerCount)
        return;
    FCAutoLock guard(lock);
    FCRect place = setup.position;
    // Centring uses the wrap size, not the position's size: on a surface 800 wide, a wrap width of
    // 600 gives left = 100, and 1000 gives -100.
    place.moveTo(setup.flags & LayerSetup::kCentreX ? (surface.width() - setup.wrapSize.cx) / 2 : place.left,
                 setup.flags & LayerSetup::kCentreY ? (surface.height() - setup.wrapSize.cy) / 2 : place.top);
    // The slot's object is used again, so the old layer has to be detached before the new surface
    // is made.
    removeLayer(index, false);

    using Kind = UxLayerSurface::Kind;
    FCLayerSurface& layer = layers[index];
    layer.createSurface({.kind = setup.flags & LayerSetup::kTrueColor ? Kind::TrueColor : Kind::Indexed,
                         .wrapSize = setup.wrapSize,
                         .rect = setup.picture,
                         .colourKey = setup.colourKey,
                         .opacity = setup.opacity,
                         .keepFlag = (setup.flags & LayerSetup::kItemsOnly) != 0});
    // Gives the layer its order before the sortable list receives it.
    layer.attach(*this, index, setup.order < 0 ? index : setup.order, place, setup.sourceOrigin);
    layerOrder.add(&layer, false);
    layerUsed.set(index);
    // Works only once the slot is marked as used, because assignGroup looks the layer up through
    // usedLayer.
    if (!(setup.flags & LayerSetup::kUngrouped))
        assignGroup(index);
}

void FCLayerViewport::removeLayer(int index, bool present) {
    FCAutoLock guard(lock);
    FCLayerSurface* const layer = usedLayer(index);
    if (!layer)
        return;
    // Visibility and area are read before detaching. The update comes after the layer has left the
    // list, so it draws what lay beneath.
    const bool wasShown = layer->shown;
    const FCRect covered = layer->getRect(FCLayerSurface::kDrawnRects);
    layer->detach();
    layerOrder.remove(layer);
    layerUsed.reset(index);
    if (wasShown)
        update(covered, present);
}

void FCLayerViewport::showLayer(int index, int effect, int level) {
    {
        // The lock is held only for the change of state. The transition runs after the block, as
        // it may last long and other threads need the lock meanwhile.
        FCAutoLock guard(lock);
        if (index == kBackground)
            backgroundShown = true;
        FCLayerSurface* const layer = usedLayer(index);
        // The background leaves here as well: it is only flagged as shown, and drawing it is up to
        // the caller.
        if (!layer)
            return;
        if (!layer->shown && level >= 0)
            layer->opacity = level;
        layer->shown = true;
    }
    if (effect != kEffectDeferred)
        showLayerWithEffect(index, effect);
}

void FCLayerViewport::forgetLayerSlot(int index, int slot) {
    FCAutoLock guard(lock);
    if (usedLayer(index))
        layerSlots.remove(index * FCLayerSurface::kSlotCount + slot);
}

const FCVSurface* FCLayerViewport::groupValue(int group) const {
    FCAutoLock guard(lock);
    return group >= 0 && group < kGroupCount && groups[group] ? groups[group]->value : nullptr;
}

void FCLayerViewport::assignGroup(int index) {
    FCAutoLock guard(lock);
    FCLayerSurface* const layer = usedLayer(index);
    if (!layer)
        return;
    // Both ends of a group's range count, and where ranges overlap the lowest group number wins.
    // The layer stores just the number, so it does not follow later changes to the groups.
    const auto found = std::ranges::find_if(groups, [index](const auto& group) {
        return group && group->firstLayer <= index && index <= group->lastLayer;
    });
    layer->group = found == groups.end() ? FCLayerSurface::kNoGroup : static_cast<int>(found - groups.begin());
}

void FCLayerViewport::ungroupLayers(int group) {
    FCAutoLock guard(lock);
    for (FCLayerSurface* layer : layerOrder)
        if (group == kAllGroups || layer->group == group)
            layer->group = FCLayerSurface::kNoGroup;
}

void FCLayerViewport::deleteGroup(int group, bool ungroup) {
    FCAutoLock guard(lock);
    if (group == kAllGroups)
        groups = {};
    else if (group >= 0 && group < kGroupCount && groups[group])
        groups[group].reset();
    else
        return;
    // Without `ungroup` the layers keep the number of the deleted group, for which groupValue then
    // returns null. A single group that does not exist has returned above, leaving the layers
    // untouched.
    if (ungroup)
        ungroupLayers(group);
}

void FCLayerViewport::deleteBackground() {
    FCAutoLock guard(lock);
    // Marks nothing dirty, so the old picture stays in the surface until its area is composed
    // again.
    background.reset();
    backgroundOrigin = {};
}

void FCLayerViewport::deleteOverlay() {
    FCAutoLock guard(lock);
    if (!overlay)
        return;
    // Painting does not take `lock`, so only this hold keeps a running paint from using the
    // surfaces while they are freed.
    const PaintHold hold(*this);
    overlay.reset();
    overlayCopy.reset();
    overlayTrail.reset();
}

void FCLayerViewport::stopWorker() {
    // The flag has to be set before the wait, and it stays set afterwards. The worker must not
    // call this itself, or it would wait for its own end.
    workerStop = true;
    worker.wait();
}

void FCLayerViewport::stopJoystickThread() {
    if (!joystickRunning)
        return;
    joystickStop = true;
    joystickThread.wait();
    // Reset only after the thread has ended, so the flag never reads false while it still runs.
    joystickRunning = false;
}

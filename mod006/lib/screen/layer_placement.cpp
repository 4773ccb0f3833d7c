/*
 * Places, loads, moves and hides the layers of a viewport. Each function takes the screen's lock
 * before it touches a layer, and a null from usedLayer ends the call without a change. loadLayer
 * instead fills one element of the fixed layer array, then enters it in the drawing order and
 * marks it used.
 */
#include "mod006/lib/screen/layer_placement.h"

#include <algorithm>

void setLayerRect(FCLayerViewport& screen, int layer, int x, int y, int width, int height, int sourceX, int sourceY) {
    FCAutoLock guard(screen.lock);
    if (FCLayerSurface* target = screen.usedLayer(layer))
        target->setGeometry(x, y, width, height, sourceX, sourceY);
}

void setLayerAlpha(FCLayerViewport& screen, int layer, int level) {
    FCAutoLock guard(screen.lock);
    if (FCLayerSurface* target = screen.usedLayer(layer))
        target->opacity = std::clamp(level, 0, kFullLevel);
}

void moveLayer(FCLayerViewport& screen, int layer, int x, int y, FCRect* touched) {
    FCAutoLock guard(screen.lock);
    FCLayerSurface* target = screen.usedLayer(layer);
    if (!target)
        return;
    // The area before the move is joined with the area after it, so that the place the layer
    // leaves is repainted too.
    FCRect area = target->drawnRect();
    target->position.moveTo(x, y);
    area.unite(target->drawnRect());
    if (touched)
        *touched = area;
    else
        screen.update(area, true);
}

void loadLayer(FCLayerViewport& screen, int layer, const char* path, int transparent, int level, int order,
               unsigned flags, int decode, unsigned surfaceEffects) {
    if (layer < 0 || layer >= FCLayerViewport::kLayerCount)
        return;
    FCAutoLock guard(screen.lock);
    // The old layer goes first, because the new picture is loaded into the same array element.
    screen.removeLayer(layer, false);
    FCLayerSurface& target = screen.layers[layer];
    using Kind = UxLayerSurface::Kind;
    target.load(flags & LayerLoadFlags::kTrueColor ? Kind::TrueColor : Kind::Indexed, path, transparent, level,
                (flags & LayerLoadFlags::kItemsOnly) != 0, decode, surfaceEffects);
    // Centring needs the size of the loaded picture: 200 wide on a 640 wide screen gives x = 220,
    // and a picture wider than the screen gets a negative x.
    const int width = target.surface.width();
    const int height = target.surface.height();
    const int x = flags & LayerLoadFlags::kCentreX ? (screen.surface.width() - width) / 2 : 0;
    const int y = flags & LayerLoadFlags::kCentreY ? (screen.surface.height() - height) / 2 : 0;
    target.attach(screen, layer, order < 0 ? layer : order, FCRect::fromXYWH(x, y, width, height), {});
    screen.layerOrder.add(&target, false);
    screen.layerUsed.set(layer);
    if (!(flags & LayerLoadFlags::kUngrouped))
        screen.assignGroup(layer);
}

void hideLayer(FCLayerViewport& screen, int layer, int effect) {
    // Kept outside the locked block, so that the transition below runs after the lock is released.
    FCRect area;
    {
        FCAutoLock guard(screen.lock);
        if (layer == FCLayerViewport::kBackground) {
            screen.backgroundShown = false;
            return;
        }
        FCLayerSurface* target = screen.usedLayer(layer);
        if (!target || !target->shown)
            return;
        target->shown = false;
        area = target->getRect(FCLayerSurface::kDrawnRects);
    }
    if (effect != kEffectDeferred)
        screen.updateWithEffect(area, effect);
}

#include "runtime/display/layers/select_item.h"

#include "runtime/display/layers/layer.h"

int FCLayerSelectItem::hide() {
    if (!layer)
        return showCount;
    if (--showCount == -1 && !erase(*layer, enableCount >= 0))
        ++showCount;
    if (showCount < 0)
        clearHitArea();
    return showCount;
}

void FCLayerSelectItem::detach() {
    if (!layer)
        return;
    onDetach(*layer);
    code = kNoCode;
    clearHitArea();
    layer = nullptr;
    rect.moveTo(0, 0);
    enableCount = showCount = 0;
}

void FCLayerSelectItem::clearHitArea() {
    if (layer->workSurface)
        layer->workSurface->fill(0, &rect);
}

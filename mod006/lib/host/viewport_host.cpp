#include "mod006/lib/host/viewport_host.h"

#include "mod006/lib/screen/layer_placement.h"
#include "runtime/display/text/print_area.h"

namespace {

constexpr int kLayerBits = 0xFF;
constexpr int kGapShift = 8;
constexpr int kGapBits = 0xFF;

}  // namespace

FCLayerSurface* UxViewportHost::layer(int index) const {
    return viewport && index >= 0 && index < FCLayerViewport::kLayerCount ? &viewport->layers[index] : nullptr;
}

void UxViewportHost::bindPrintArea(int index, FCPrintArea* area) const {
    if (FCLayerSurface* target = layer(index); target && area && viewport->scenario)
        area->setLayer(target, false);
}

void UxViewportHost::createLayer(int index, const LayerSetup& setup) const {
    if (viewport)
        viewport->setLayer(index, setup);
}

void UxViewportHost::removeLayer(int index, bool redraw) const {
    if (viewport)
        viewport->removeLayer(index, redraw);
}

void UxViewportHost::showLayer(int index, int effect, int level) const {
    if (viewport)
        viewport->showLayer(index, effect, level);
}

void UxViewportHost::hideLayer(int index, int effect) const {
    if (viewport)
        ::hideLayer(*viewport, index, effect);
}

void UxViewportHost::moveLayer(int index, int x, int y, FCRect* touched) const {
    if (viewport)
        ::moveLayer(*viewport, index, x, y, touched);
}

void UxViewportHost::setLayerAlpha(int index, int level, int effect) const {
    if (!viewport)
        return;
    ::setLayerAlpha(*viewport, index, level);
    if (effect != kEffectDeferred)
        viewport->showLayer(index, effect, FCLayerViewport::kKeepLevel);
}

std::optional<FCRect> UxViewportHost::edgesOf(int index) const {
    if (index == kScreen)
        return viewport->surface.bounds();
    if (const FCLayerSurface* target = layer(index))
        return target->position;
    return std::nullopt;
}

void UxViewportHost::resolveAnchors(int* x, int* y, int width, int height, int base) const {
    if (!viewport || !x || !y)
        return;
    if (*y >= kBelowFirst && *y <= kBelowLast) {
        const int gap = (*y >> kGapShift) & kGapBits;
        if (const auto edges = edgesOf(*y & kLayerBits))
            *y = base + gap - height + edges->bottom;
    }
    const auto edges = edgesOf(*x & kLayerBits);
    if (*x >= kRightAlignedFirst && *x <= kRightAlignedLast && edges)
        *x = edges->right - width;
    else if (*x > kRightOfFirst - 1 && *x <= kRightOfLast && edges)
        *x = edges->right;
    else if (*x > kLeftOfFirst - 1 && *x <= kLeftOfLast && edges)
        *x = (*x & kLayerBits) == kScreen ? -width : edges->left - width;
}

void UxViewportHost::loadLayer(const LayerLoad& load) const {
    if (!viewport)
        return;
    ::loadLayer(*viewport, load.layer, load.path, load.transparent, load.level, load.order, load.flags, load.decode,
                load.surfaceEffects);
    const FCLayerSurface* loaded = viewport->usedLayer(load.layer);
    if (!loaded)
        return;
    const int width = loaded->position.width();
    const int height = loaded->position.height();
    int x = load.flags & LayerLoadFlags::kCentreX ? (viewport->surface.width() - width) / 2 : load.x;
    int y = load.flags & LayerLoadFlags::kCentreY ? (viewport->surface.height() - height) / 2 : load.y;
    resolveAnchors(&x, &y, width, height, 0);
    setLayerRect(*viewport, load.layer, x, y, 0, 0, 0, 0);
}

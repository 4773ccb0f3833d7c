// Placing the host's layers: their rectangles, levels, pictures and moves.
#pragma once

#include "runtime/display/screen/layer_viewport.h"

/// Bits of the flags of `loadLayer`.
struct LayerLoadFlags {
    static constexpr unsigned kItemsOnly = LayerSetup::kItemsOnly;  ///< only click-map codes hit, not the pixels
    static constexpr unsigned kUngrouped = LayerSetup::kUngrouped;
    static constexpr unsigned kCentreX = LayerSetup::kCentreX;
    static constexpr unsigned kCentreY = LayerSetup::kCentreY;
    static constexpr unsigned kTrueColor = LayerSetup::kTrueColor;
};

// Each does nothing for an index that names no layer in use, and none of them redraws unless it says so.

/// A width or height of 0 or less keeps the current one.
void setLayerRect(FCLayerViewport& screen, int layer, int x, int y, int width, int height, int sourceX, int sourceY);
/// Clamped to 0..16.
void setLayerAlpha(FCLayerViewport& screen, int layer, int level);
/// Keeps the size. What the move touched goes to `touched` when given; otherwise it is shown at once.
void moveLayer(FCLayerViewport& screen, int layer, int x, int y, FCRect* touched = nullptr);
/// Replaces the layer with the picture of a file, hidden, at its full size. `transparent` -1 is the colour at the
/// top left; `surfaceEffects` are those of UxLayerSurface::load; `order` below 0 is the index.
void loadLayer(FCLayerViewport& screen, int layer, const char* path, int transparent, int level, int order,
               unsigned flags, int decode, unsigned surfaceEffects);
/// The background (-1) is only switched off; a shown layer is hidden, with the transition unless it is 255.
void hideLayer(FCLayerViewport& screen, int layer, int effect);

// The host's holder of its game screen, as the engine library hands it to the plug-in. The engine sets `viewport`;
// the operations are the plug-in's own, and do nothing while the host has no game screen.
#pragma once

#include "runtime/display/screen/layer_viewport.h"

class FCPrintArea;

class UxViewportHost {
public:
    /// Anchors: a coordinate in these ranges names an edge of a layer (bits 0 to 7), or of the screen (kScreen),
    /// instead of a position; a y anchor carries a gap in bits 8 to 15.
    static constexpr int kScreen = 208;
    static constexpr int kBelowFirst = 0x1230000;  ///< y: the bottom of the layer, less the height, plus the gap
    static constexpr int kBelowLast = 0x123FFFF;
    static constexpr int kRightAlignedFirst = 0x1240000;  ///< x: the right edge of the layer, less the width
    static constexpr int kRightAlignedLast = 0x12400D0;
    static constexpr int kRightOfFirst = 0x1250000;  ///< x: the right edge of the layer
    static constexpr int kRightOfLast = 0x12500D0;
    static constexpr int kLeftOfFirst = 0x1260000;  ///< x: the left edge of the layer, less the width
    static constexpr int kLeftOfLast = 0x12600D0;

    /// What `loadLayer` places.
    struct LayerLoad {
        int layer = 0;
        const char* path = nullptr;
        int x = 0;  ///< or an anchor
        int y = 0;
        int transparent = kTopLeftColorKey;
        int level = kFullLevel;
        int order = -1;
        unsigned flags = 0;  ///< those of `loadLayer` in layer_placement.h
        int decode = 0;
        unsigned surfaceEffects = 0;
    };

    /// A slot 0..207, or null.
    FCLayerSurface* layer(int index) const;
    /// Makes the layer's 8-bit picture what the text area draws into.
    void bindPrintArea(int layer, FCPrintArea* area) const;
    void createLayer(int layer, const LayerSetup& setup) const;
    void removeLayer(int layer, bool redraw) const;
    /// Layer -1 switches the background on; a level of 0 or more applies to a layer that was hidden.
    void showLayer(int layer, int effect, int level) const;
    void hideLayer(int layer, int effect) const;
    void moveLayer(int layer, int x, int y, FCRect* touched = nullptr) const;
    /// Then shows the layer with the transition, unless it is 255.
    void setLayerAlpha(int layer, int level, int effect) const;
    /// Turns anchors into positions for a rectangle of that size; `base` is added to a y anchor.
    void resolveAnchors(int* x, int* y, int width, int height, int base) const;
    /// Loads, centres as the flags ask, resolves the anchors and places.
    void loadLayer(const LayerLoad& load) const;

    FCLayerViewport* viewport = nullptr;

private:
    /// The rectangle of a layer, or of the screen for kScreen; nothing for any other index.
    std::optional<FCRect> edgesOf(int index) const;
};

// Transitions that bring the game screen's `transitionSource` into a layer's picture, step by step.
#pragma once

#include "runtime/display/screen/layer_viewport.h"

/// A turn of a picture, in degrees. It stops short of `to`.
struct Flip {
    const FCVSurface& picture;
    int from;
    int to;
    int key = kNoColorKey;
    int backgroundIndex = 0;
    const FCVSurface* background = nullptr;  ///< if set, in place of the index
};

struct FlipPace {
    int step = 10;   ///< degrees
    int delay = 50;  ///< milliseconds for each step
};

/// Nothing outside the screen's `transitionRect` changes. The screen must have a `transitionSource`.
class LayerTransition {
public:
    LayerTransition(FCLayerViewport& screen, FCLayerSurface& layer);

    void slideLayer(int effect);
    /// The new picture opens from the middle line.
    void splitLayer(int effect, int key);
    /// The old picture closes towards the middle line.
    void closeLayer(int effect, int key);
    void flipLayer(int effect, const Flip& flip, FlipPace pace);
    /// `turns` are full turns before a keyed picture comes to rest. A true-colour layer changes at once.
    void flipLayerSequence(int effect, int key, int turns, FlipPace pace);

private:
    void flipOver(int effect, const FCVSurface& old, FlipPace pace);
    void flipOnto(int effect, FCVSurface& old, int key, int turns, FlipPace pace);

    /// The two ends of something `extent` long, each `size` thick, laid on either side of the middle line.
    std::array<BlitArea, 2> endsAtMiddle(bool columns, int size, int extent) const;
    int doorStep(bool columns) const;
    bool hasRoomForDoors() const { return doorStep(true) != 0 || doorStep(false) != 0; }
    BlitArea wholeFrom(FCPoint origin) const;

    UxLayerSurface copyOfOld() const;
    void putBack(const UxLayerSurface& old, const BlitArea& area);
    void show(FCRect changed);
    void showAll();

    FCLayerViewport& screen_;
    FCLayerSurface& layer_;
    const FCVSurface& source_;
    FCRect rect_;
    FCPoint origin_;
};

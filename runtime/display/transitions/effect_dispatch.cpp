// The game screen's choice of a transition by its number, and its fades.
#include "runtime/display/transitions/layer_transitions.h"
#include "runtime/display/transitions/screen_transitions.h"

namespace {

// Passed by showLayerWithEffect to fadeInLayer: opacity rises by two levels at a time, with a wait
// of the given delay after each step.
constexpr int kFadeInStep = 2;
constexpr int kFadeInDelay = 100;

/// False for a number that is no layer transition.
bool runLayerTransition(LayerTransition transition, int effect, int key) {
    // The key is handed on for splitting, closing and flipping, but slideLayer reads it from the
    // screen itself.
    if (effect == kEffectSplitRows || effect == kEffectSplitColumns)
        transition.splitLayer(effect, key);
    else if (effect == kEffectCloseRows || effect == kEffectCloseColumns)
        transition.closeLayer(effect, key);
    else if (effect >= kEffectSlideFirst && effect <= kEffectSlideLast)
        transition.slideLayer(effect);
    else if (effect >= kEffectFlipRows && effect <= kEffectLongFlipColumns)
        transition.flipLayerSequence(effect, key, 0, {});
    else
        return false;
    return true;
}

}  // namespace

// The area is composed first, because ScreenTransition only presents what the screen already
// holds. A negative drawHold or the deferred effect ends the call after composing.
void FCLayerViewport::updateWithEffect(const FCRect& rect, int effect) {
    if (rect.isEmpty())
        return;
    // The caller's rectangle may be a layer's own, which can move meanwhile.
    const RECT area = rect;
    update(area, false);
    if (drawHold < 0 || effect == kEffectDeferred)
        return;
    ScreenTransition(*this, area).run(effect);
    // This last redraw completes the picture when a dissolve was cut short, or when run knew no
    // transition for the number.
    redraw(isDownscaling() ? nullptr : &area);
}

void FCLayerViewport::showLayerWithEffect(int index, int effect) {
    FCLayerSurface* const layer = usedLayer(index);
    if (!layer)
        return;
    // The source is tested before a LayerTransition is built, since its constructor dereferences
    // it. Without a source, or for a number that is no layer transition, the layer's drawn
    // rectangles are revealed by a screen transition.
    if (effect == kEffectFadeIn) {
        fadeInLayer(index, kFadeInStep, kFadeInDelay);
    } else if (!transitionSource || !runLayerTransition({*this, *layer}, effect, transitionKey)) {
        updateWithEffect(layer->getRect(FCLayerSurface::kDrawnRects), effect);
    }
}

// Levels out of range are refused, not clamped. From 10 to 0 by 4 shows 10, 6 and 2 in the loop,
// then 0 after it, so the end level is exact whatever the step.
void FCLayerViewport::fadeLayer(int index, int from, int to, int step, int delay) {
    FCLayerSurface* const layer = usedLayer(index);
    if (!layer || from != clampLevel(from) || to != clampLevel(to) || step <= 0)
        return;
    const auto showAt = [&](int level) {
        // The lock covers one change of opacity and its update, and is free again during the wait
        // between steps.
        FCAutoLock guard(lock);
        layer->opacity = level;
        updateLayer(index, true);
    };
    const int direction = from < to ? 1 : -1;
    FCTickTimer timer;
    // A drawHold that turns negative ends the steps early, but the final level is still set below.
    for (int done = 0; drawHold >= 0 && done < (to - from) * direction; done += step) {
        showAt(from + done * direction);
        timer.waitInterval(delay);
    }
    showAt(to);
}

// The fade starts from the layer's present opacity, so a layer already at the full level is just
// updated once.
void FCLayerViewport::fadeInLayer(int index, int step, int delay) {
    if (const FCLayerSurface* layer = usedLayer(index))
        fadeLayer(index, layer->opacity, kFullLevel, step, delay);
}

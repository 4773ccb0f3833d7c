/*
 * Plays a transition by drawing one frame after another into the layer's own surface and having
 * the screen show each, with a timer wait between them; a call returns when the transition is
 * over. Slides, splits and closings work on a saved copy of the old picture, which is put back so
 * that a keyed frame never mixes with the one before. Flips build each frame in a separate indexed
 * surface, drawn by the squeeze functions, and copy it to the layer. A sequence ends by placing
 * the source plainly and updating the layer.
 */
#include "runtime/display/transitions/layer_transitions.h"

#include <algorithm>

#include "runtime/display/transitions/screen_transitions.h"
#include "runtime/display/transitions/squeeze.h"

namespace {

constexpr DWORD kSlideStepTime = 10;

/// Splitting and closing move two doors, each by a twelfth of the whole at a time.
constexpr int kDoorSteps = 5;
// A door step on a width of 120 is 10. Splitting shows doors of 0 to 40 on each side of the middle
// and closing shows 50 down to 10, so neither reaches the full 60; the plain copy after the loop
// does the rest.
constexpr int kDoorFraction = 12;
constexpr DWORD kDoorStepTime = 20;

constexpr int kEdgeOn = 0;
constexpr int kFaceOn = 90;
constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;

bool isLongFlip(int effect) {
    return effect == kEffectLongFlipRows || effect == kEffectLongFlipColumns;
}

/// Between two pictures of one kind, whatever their alpha planes say.
void copyPlain(const UxLayerSurface& from, UxLayerSurface& to, const BlitArea& area) {
    // Nothing is copied when the two kinds differ. slideLayer relies on this when it passes an
    // empty surface as the old picture.
    if (from.surface8() && to.surface8())
        from.surface8()->copyTo(*to.surface8(), area);
    else if (from.surface24() && to.surface24())
        from.surface24()->copyRectTo(*to.surface24(), area);
}

}  // namespace

// Rectangle and origin are copied here, so later changes to the screen's values do not affect a
// running transition. The source is held by reference and must outlive this object.
LayerTransition::LayerTransition(FCLayerViewport& screen, FCLayerSurface& layer)
    : screen_(screen),
      layer_(layer),
      source_(*screen.transitionSource),
      rect_(screen.transitionRect),
      origin_(screen.transitionSourceX, screen.transitionSourceY) {}

void LayerTransition::slideLayer(int effect) {
    if (!screen_.isLive())
        return;
    const int key = screen_.transitionKey;
    // Without a key each larger piece fully covers the last one, so no copy is needed. With a key,
    // pixels of the last frame would show through unless the old picture were put back first.
    const UxLayerSurface old = key == kNoColorKey ? UxLayerSurface() : copyOfOld();
    // A width of 100 gives steps of 12, so the seventh piece is 84 wide and the last step takes
    // the whole rectangle to make up the remainder. The minimum of 1 keeps a tiny rectangle
    // growing.
    const int dx = std::max(1, rect_.width() / kGrowthSteps);
    const int dy = std::max(1, rect_.height() / kGrowthSteps);
    FCTickTimer timer;
    for (int step = 1; step <= kGrowthSteps; ++step) {
        const bool last = step == kGrowthSteps;
        const FCRect place = last ? rect_ : grownRect(rect_, effect - kEffectSlideFirst, {step * dx, step * dy});
        // What enters from the left or the top shows its far end first.
        const int sx = origin_.x + rect_.right - place.right;
        // With a rectangle from 0 to 80 and a piece from 0 to 10, the shift is 70, so the source's
        // last ten lines come first. A piece fixed to the right or bottom edge has no shift in
        // that direction.
        const int sy = origin_.y + rect_.bottom - place.bottom;
        putBack(old, wholeFrom({}));
        if (!place.isEmpty())
            layer_.blitFrom(source_, {place.left, place.top, sx, sy, place.width(), place.height()}, key);
        if (last)
            showAll();
        else
            show(place);
        timer.waitInterval(kSlideStepTime);
    }
}

void LayerTransition::splitLayer(int effect, int key) {
    if (hasRoomForDoors()) {
        const bool columns = effect == kEffectSplitColumns;
        const UxLayerSurface old = copyOfOld();
        FCTickTimer timer;
        for (int step = 0; step < kDoorSteps; ++step) {
            FCRect strip;
            // The doors carry the source's outer ends, so its edges lead as the picture opens.
            for (const BlitArea& door :
                 endsAtMiddle(columns, step * doorStep(columns), columns ? source_.width() : source_.height())) {
                source_.copyToLayer(layer_.surface, door, key);
                strip.unite(door.dx, door.dy, door.width, door.height);
            }
            show(strip);
            timer.waitInterval(kDoorStepTime);
            // Restored but not shown: the next doors, and the final keyed copy, have to land on
            // the old picture.
            putBack(old, wholeFrom({}));
        }
    }
    // This is also the whole transition when both sides of the rectangle are under 12 pixels and
    // no door can move.
    source_.copyToLayer(layer_.surface, wholeFrom(origin_), key);
    showAll();
}

void LayerTransition::closeLayer(int effect, int key) {
    if (hasRoomForDoors()) {
        const bool columns = effect == kEffectCloseColumns;
        const UxLayerSurface old = copyOfOld();
        FCTickTimer timer;
        for (int step = kDoorSteps; step > 0; --step) {
            // Each frame is the complete new picture with two shrinking pieces of the old one laid
            // over its middle.
            source_.copyToLayer(layer_.surface, wholeFrom(origin_), key);
            for (const BlitArea& door :
                 endsAtMiddle(columns, step * doorStep(columns), columns ? rect_.width() : rect_.height()))
                putBack(old, door);
            show(rect_);
            timer.waitInterval(kDoorStepTime);
            putBack(old, wholeFrom({}));
        }
    }
    source_.copyToLayer(layer_.surface, wholeFrom(origin_), key);
    showAll();
}

void LayerTransition::flipLayer(int effect, const Flip& flip, FlipPace pace) {
    // A step of zero or less would never bring the angle to its end.
    if (flip.from < 0 || flip.to < 0 || pace.step <= 0)
        return;
    const auto squeeze =
        effect == kEffectFlipColumns || effect == kEffectLongFlipColumns ? squeezeColumns : squeezeRows;
    // The top-left key is resolved once from the picture, so that every angle uses the same index.
    const int key = flip.key == kTopLeftColorKey ? flip.picture.getPixel(0, 0) : flip.key;
    FCVSurface frame(flip.picture.width(), flip.picture.height());
    // The frame holds the picture's indices unchanged, so it needs the same palette to show the
    // same colours.
    frame.copyPalette(flip.picture);

    const int direction = flip.from < flip.to ? 1 : -1;
    FCTickTimer timer;
    // From 0 to 90 by 10 draws 0 to 80. The caller has to draw the resting picture itself.
    for (int angle = flip.from; (flip.to - angle) * direction > 0; angle += direction * pace.step) {
        // Squeezing draws only the lines of the turned picture, so the background must be renewed
        // or the last angle would remain around it.
        if (flip.background)
            flip.background->copyTo(frame, {0, 0, 0, 0, frame.width(), frame.height()});
        else
            frame.fill(flip.backgroundIndex);
        squeeze(frame, flip.picture, angle, key);
        frame.copyToLayer(layer_.surface, wholeFrom({}));
        showAll();
        timer.waitInterval(pace.delay);
    }
}

void LayerTransition::flipLayerSequence(int effect, int key, int turns, FlipPace pace) {
    // flipLayer would draw nothing for a step below 1.
    pace.step = std::max(pace.step, 1);
    const UxLayerSurface old = copyOfOld();
    if (!old.surface8() || rect_.isEmpty())
        source_.copyToLayer(layer_.surface, wholeFrom(origin_), key);
    else if (key == kNoColorKey)
        flipOver(effect, *old.surface8(), pace);
    else
        flipOnto(effect, *old.surface8(), key, turns, pace);
    showAll();
}

// The old picture turns until it is edge-on, then the new one turns from there to the front. The
// long form takes the old one from 450 down to 180, past its mirrored side: 27 frames at the
// default step instead of 9.
void LayerTransition::flipOver(int effect, const FCVSurface& old, FlipPace pace) {
    const int behind = std::max(layer_.transparentColour(), 0);
    if (isLongFlip(effect))
        flipLayer(effect, {old, kFullTurn + kFaceOn, kHalfTurn, kNoColorKey, behind}, pace);
    else
        flipLayer(effect, {old, kFaceOn, kEdgeOn, kNoColorKey, behind}, pace);
    // The palette changes between the halves, after the last frame of the old picture, which still
    // needs its own colours.
    layer_.takePalette(source_);
    flipLayer(effect, {source_, kEdgeOn, kFaceOn, kNoColorKey, behind}, pace);
    layer_.blitFrom(source_, wholeFrom(origin_), kNoColorKey);
}

void LayerTransition::flipOnto(int effect, FCVSurface& old, int key, int turns, FlipPace pace) {
    const auto turn = [&](int from, int to) { flipLayer(effect, {source_, from, to, key, 0, &old}, pace); };
    for (int done = 0; done < turns; ++done)
        turn(kEdgeOn, kFullTurn);
    // Without full turns, a long flip runs backwards from 360 to 90. Otherwise the last quarter
    // runs from 0 to 90.
    turn(turns <= 0 && isLongFlip(effect) ? kFullTurn : kEdgeOn, kFaceOn);
    // The old picture served as background until here, so the source may be merged into it only
    // after the last turn.
    source_.copyTo(old, {0, 0, origin_.x, origin_.y, rect_.width(), rect_.height()}, key);
    layer_.blitFrom(old, wholeFrom({}), kNoColorKey);
}

std::array<BlitArea, 2> LayerTransition::endsAtMiddle(bool columns, int size, int extent) const {
    if (columns) {
        const int middle = rect_.left + rect_.width() / 2;
        return {{{middle - size, rect_.top, 0, 0, size, rect_.height()},
                 {middle, rect_.top, extent - size, 0, size, rect_.height()}}};
    }
    const int middle = rect_.top + rect_.height() / 2;
    return {{{rect_.left, middle - size, 0, 0, rect_.width(), size},
             {rect_.left, middle, 0, extent - size, rect_.width(), size}}};
}

int LayerTransition::doorStep(bool columns) const {
    return (columns ? rect_.width() : rect_.height()) / kDoorFraction;
}

BlitArea LayerTransition::wholeFrom(FCPoint origin) const {
    return {rect_.left, rect_.top, origin.x, origin.y, rect_.width(), rect_.height()};
}

// The copy starts at 0, 0 and is as large as the rectangle, which is why it is put back with an
// empty origin.
UxLayerSurface LayerTransition::copyOfOld() const {
    UxLayerSurface old;
    old.create(layer_.surface.kind(), rect_.width(), rect_.height());
    if (const FCVSurface* indexed = layer_.surface.surface8())
        old.setPaletteFrom(*indexed);
    copyPlain(layer_.surface, old, {0, 0, rect_.left, rect_.top, rect_.width(), rect_.height()});
    return old;
}

void LayerTransition::putBack(const UxLayerSurface& old, const BlitArea& area) {
    copyPlain(old, layer_.surface, area);
}

void LayerTransition::show(FCRect changed) {
    if (layer_.clipRect(changed))
        screen_.update(changed, true);
}

void LayerTransition::showAll() {
    screen_.updateLayer(layer_.id, true);
}

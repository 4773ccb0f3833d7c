/*
 * Works out a weight for each pixel of the block and lets blendRows mix the palette colour into
 * the destination by it. The public routines choose a path by draw mode, alpha plane, additive
 * state and level; the private ones supply the function that turns index, alpha, mask or hold
 * values into weights, several pixels at a time. Levels run to 16, masks and 256-value planes to
 * 255, and the formulas are arranged so that their products fit 16 bits. Nothing is kept between
 * calls.
 */
#include "lib/media/surface/indexed_blend.h"

#include "lib/media/surface/pixel_lanes.h"

using namespace lanes;

namespace {

constexpr std::uint16_t kOpaqueGlyphBit = 0x80;
constexpr std::uint16_t kGlyphLevelBits = 0x0F;

/// A plane of levels may hold anything that a file put there.
Words validLevel(Words alpha) {
    return smaller(alpha, all(kFullLevel));
}

// Level 16 leaves a weight as it is and level 8 halves it: 200 * 8 >> 4 is 100.
Words atLevel(Words weight, int level) {
    return weight * all(level) >> 4;
}

/// A negative key equals no index.
Words unlessKey(Words index, int key, Words weight) {
    return index == all(key) ? all(0) : weight;
}

Words underMask(Words mask, Words weight) {
    return mask == 0 ? all(0) : weight;
}

}  // namespace

// weigh receives one group of values per plane, in the order the planes are passed, so its
// parameters must follow that order. Without planes it takes none.
template <class Mix, class Weigh, class... Planes>
void IndexedBlend::run(Weigh weigh, Planes... planes) const {
    blendRows<Mix>(destination, PaletteColors{indices, palette}, weigh, planes...);
}

void IndexedBlend::copyColors() const {
    run<Blend>([] { return all(kFullWeight); });
}

void IndexedBlend::copyColorsMasked(ConstByteRows mask) const {
    run<ReplaceColor>([](Words m) { return m; }, mask);
}

// Tests the plane before the additive state; levelBlendTo24 does the opposite below full level.
void IndexedBlend::convertTo24() const {
    if (drawMode == DrawMode::Intensity)
        copyColors();
    else if (alpha)
        alphaBlendTo24();
    else if (additive)
        addTo24(kFullLevel);
    else
        copyColors();
}

void IndexedBlend::convertTo24Keyed(int key) const {
    if (alpha)
        alphaBlendTo24();
    else
        plainBlendTo24(kFullLevel, key);
}

void IndexedBlend::levelBlendTo24(int level) const {
    if (level == 0 || drawByIndex(level, kNoColorKey))
        return;
    // An additive picture with a plane ends in alphaBlendTo24 either way, so any level above 0
    // draws it at full strength.
    if (level == kFullLevel)
        convertTo24();
    else if (additive)
        addTo24(level);
    else if (alpha)
        alphaLevelBlendTo24(level);
    else
        plainBlendTo24(level, kNoColorKey);
}

void IndexedBlend::levelBlendTo24Keyed(int level, int key) const {
    if (level == 0)
        return;
    // drawByIndex would also divert Intensity pictures, which are keyed like normal ones here. The
    // additive state is not consulted.
    if (drawMode == DrawMode::Glyph)
        glyphBlendTo24(level, key);
    else if (level == kFullLevel)
        convertTo24Keyed(key);
    else if (alpha)
        alphaLevelBlendTo24(level);
    else
        plainBlendTo24(level, key);
}

void IndexedBlend::maskedBlendTo24(ConstByteRows mask, int level, int key) const {
    if (level == 0 || drawByIndex(level, key))
        return;
    // The key counts only in the last branch and, through drawByIndex, for glyphs.
    if (alpha && alpha256)
        alpha256MaskedBlendTo24(mask, level);
    else if (alpha)
        alphaMaskedBlendTo24(mask, level);
    else if (additive)
        maskedAddTo24(mask, level);
    else
        run<Blend>([=](Words i, Words m) { return unlessKey(i, key, opacityWeight(atLevel(m, level))); }, indices,
                   mask);
}

// Level 0 is not turned away, because held pixels of an alpha plane still show at it. Without a
// plane the hold is ignored.
void IndexedBlend::holdBlendTo24(ConstByteRows hold, int level) const {
    if (drawByIndex(level, kNoColorKey))
        return;
    if (additive)
        addTo24(level);
    else if (!alpha)
        levelBlendTo24(level);
    else if (level == kFullLevel)
        alphaBlendTo24();
    else if (alpha256)
        alpha256HoldBlendTo24(hold, level);
    else
        alphaHoldBlendTo24(hold, level);
}

void IndexedBlend::dualMaskBlendTo24(ConstByteRows mask, ConstByteRows hold, int level) const {
    if (drawByIndex(level, kNoColorKey))
        return;
    // At full level the hold makes no difference, so the masked routine serves. This also keeps
    // level 16 out of alphaDualMaskBlendTo24, where the product could overflow.
    if (additive)
        maskedAddTo24(mask, level);
    else if (!alpha || level == kFullLevel)
        maskedBlendTo24(mask, level, kNoColorKey);
    else if (alpha256)
        alpha256DualMaskBlendTo24(mask, hold, level);
    else
        alphaDualMaskBlendTo24(mask, hold, level);
}

/// Draws a picture whose indices carry their own opacity, which no mask changes. False for any other picture.
bool IndexedBlend::drawByIndex(int level, int key) const {
    if (drawMode == DrawMode::Glyph)
        glyphBlendTo24(level, key);
    else if (drawMode == DrawMode::Intensity)
        blendTo24(level);
    else
        return false;
    return true;
}

void IndexedBlend::glyphBlendTo24(int level, int key) const {
    // The level caps a glyph's own opacity instead of scaling it. Index 0x07 stands for 8, which
    // level 12 leaves alone and level 4 cuts to 4. Index 0 still gives 1, so it vanishes only as
    // the key.
    const auto weigh = [=](Words i) {
        const Words own = (i & kOpaqueGlyphBit) != 0 ? all(kFullLevel) : (i & kGlyphLevelBits) + 1;
        return unlessKey(i, key, levelWeight(smaller(own, all(level))));
    };
    run<Blend>(weigh, indices);
}

// The index itself, scaled by the level, is the weight. A plane replaces it, and the level then
// matters only when it is 0.
void IndexedBlend::blendTo24(int level) const {
    if (level == 0)
        return;
    if (alpha)
        alphaBlendTo24();
    else
        run<BlendTowardsOld>([=](Words i) { return atLevel(i, level); }, indices);
}

void IndexedBlend::plainBlendTo24(int level, int key) const {
    run<Blend>([=](Words i) { return unlessKey(i, key, levelWeight(all(level))); }, indices);
}

void IndexedBlend::addTo24(int level) const {
    if (level == 0)
        return;
    // Turning round the destination rows alone draws the block mirrored top to bottom.
    if (alpha)
        alphaBlendTo24();
    else
        blendRows<Add>(addsUpsideDown ? destination.upsideDown() : destination, PaletteColors{indices, palette},
                       [=] { return levelWeight(all(level)); });
}

void IndexedBlend::alphaBlendTo24() const {
    if (alpha256)
        run<Blend>([](Words a) { return opacityWeight(a); }, alpha);
    else
        run<BlendTakingFourth>([](Words a) { return levelWeight(validLevel(a)); }, alpha);
}

/// The level scales a plane of 256 values, but caps a plane of levels.
void IndexedBlend::alphaLevelBlendTo24(int level) const {
    // At level 8 a plane of levels turns 12 into 8 and keeps 4, whereas a 256-value weight is
    // halved. The cap also bounds stray plane values, so validLevel is not needed.
    if (alpha256)
        run<Blend>([=](Words a) { return atLevel(opacityWeight(a), level); }, alpha);
    else
        run<Blend>([=](Words a) { return levelWeight(smaller(a, all(level))); }, alpha);
}

void IndexedBlend::maskedAddTo24(ConstByteRows mask, int level) const {
    run<Add>([=](Words m) { return atLevel(opacityWeight(m), level); }, mask);
}

void IndexedBlend::alphaMaskedBlendTo24(ConstByteRows mask, int level) const {
    // A mask of 127 on level 8 gives 128 * 8 >> 4 = 64 on the scale to 255. Mask 255 on level 16
    // would give 256, past that scale, so it is weighed as a level. Mask 0 would still leave 1 on
    // level 16, hence underMask.
    const auto weigh = [=](Words a, Words m) {
        const Words own = validLevel(a);
        const Words full = m == kOpaqueAlpha ? levelWeight(own) : opacityWeight((m + 1) * own >> 4);
        return underMask(m, atLevel(full, level));
    };
    run<Blend>(weigh, alpha, mask);
}

// Adding 1 lets mask 255 keep the alpha unchanged, and 127 turns 200 into 100. Mask 0 gives 0 by
// itself, and the largest product, 256 * 255, still fits 16 bits.
void IndexedBlend::alpha256MaskedBlendTo24(ConstByteRows mask, int level) const {
    run<Blend>([=](Words a, Words m) { return atLevel(opacityWeight((m + 1) * a >> 8), level); }, alpha, mask);
}

// Here the level scales instead of capping: 10 at level 8 becomes 5, where alphaLevelBlendTo24
// gives 8.
void IndexedBlend::alphaHoldBlendTo24(ConstByteRows hold, int level) const {
    const auto weigh = [=](Words a, Words h) {
        const Words own = validLevel(a);
        return levelWeight(h != 0 ? own : atLevel(own, level));
    };
    run<Blend>(weigh, alpha, hold);
}

// The plane's byte serves as the weight directly, without opacityWeight.
void IndexedBlend::alpha256HoldBlendTo24(ConstByteRows hold, int level) const {
    run<Blend>([=](Words a, Words h) { return h != 0 ? a : atLevel(a, level); }, alpha, hold);
}

void IndexedBlend::alphaDualMaskBlendTo24(ConstByteRows mask, ConstByteRows hold, int level) const {
    const auto weigh = [=](Words a, Words m, Words h) {
        // Mask 255 on level 16 makes 4096: a held pixel gets 16, any other at level 8 gets 32768
        // >> 12 = 8. The level must stay below 16, since 4096 * 16 needs a 17th bit.
        const Words product = (m + 1) * validLevel(a);
        return levelWeight(h != 0 ? product >> 8 : product * all(level) >> 12);
    };
    run<Blend>(weigh, alpha, mask, hold);
}

void IndexedBlend::alpha256DualMaskBlendTo24(ConstByteRows mask, ConstByteRows hold, int level) const {
    const auto weigh = [=](Words a, Words m, Words h) {
        // The product can reach 65280, leaving no room to multiply by a level in 16 bits, so
        // productHigh takes the upper half instead.
        const Words product = (m + 1) * a;
        return h != 0 ? product >> 8 : productHigh(product, levelWeight(all(level)));
    };
    run<BlendRoundingUp>(weigh, alpha, mask, hold);
}

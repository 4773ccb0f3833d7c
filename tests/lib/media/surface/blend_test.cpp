/*
 * Checks the blending copies of indexed and true-colour surfaces byte for byte against small
 * integer formulas. expectBlend fills a screen with noise, works out the expected picture with one
 * Formula for each colour byte, then runs the draw under test and compares the whole screen. Masks
 * supplies the two extra planes, which are read at different coordinates, and the first test's
 * table pairs a drawing state with the formulas of its six operations. The last three tests fix
 * what the formulas leave out: the fourth byte, upside-down adding and masks smaller than the
 * area.
 */
#include <gtest/gtest.h>

#include <bit>

#include "tests/lib/media/surface/pictures.h"

namespace {

/// All that one colour byte of a blend depends on.
struct Inputs {
    // c and d are the source and destination bytes and change per channel; the rest holds for a
    // whole pixel. a is 0 when the source has no alpha plane, and level is already clamped to
    // 0..16.
    int c, d, index, a, m, hold, level;
};
using Formula = int (*)(const Inputs&);

constexpr int kKey = 255;
constexpr int kWidth = 27;
constexpr int kHeight = 11;
/// Passes the destination's left edge and the source's bottom, and leaves 19 x 11 pixels from (3, 0) to (0, 2).
constexpr BlitArea kArea{-2, 2, 1, 0, 21, 40};

// Stretches 1..255 to 2..256, so that 255 becomes full weight under a shift by 8 while 0 stays
// exactly transparent.
int t(int opacity) {
    return opacity ? opacity + 1 : 0;
}
int in16ths(const Inputs& p, int w) {
    return (p.c * w + p.d * (16 - w)) >> 4;
}
int in256ths(const Inputs& p, int w) {
    return (p.c * w + p.d * (256 - w)) >> 8;
}
int added(const Inputs& p, int w) {
    return std::min(255, p.d + (p.c * w >> 8));
}

int plain(const Inputs& p) {
    return in16ths(p, p.level);
}
int glyph(const Inputs& p) {
    return in16ths(p, std::min(p.index & 0x80 ? 16 : (p.index & 15) + 1, p.level));
}
// The division rounds towards zero, also when the source is darker. A shift would round down
// instead: a difference of -1 at weight 128 changes nothing here, but would take 1 off.
int intensity(const Inputs& p) {
    return p.d + (p.c - p.d) * (p.index * p.level >> 4) / 256;
}
int additive(const Inputs& p) {
    return added(p, p.level * 16);
}
int cappedLevels(const Inputs& p) {
    return in16ths(p, std::min(p.a, p.level));
}
int unscaledLevels(const Inputs& p) {
    return p.level ? in16ths(p, p.a) : p.d;
}
int scaledAlpha(const Inputs& p) {
    return in256ths(p, t(p.a) * p.level * 16 >> 8);
}
int masked(const Inputs& p) {
    return in256ths(p, t(p.m * p.level >> 4));
}
int maskedAdditive(const Inputs& p) {
    return p.m ? added(p, (p.m + 1) * p.level >> 4) : p.d;
}
// Gives 256ths from an alpha of 0..16. A full mask needs its own case: with a = 16 it yields 255,
// which t() turns into 256, while (255 + 1) * 16 >> 4 would already be 256 and end up as 257.
int maskedLevels(const Inputs& p) {
    if (p.m == 0 || p.a == 0)
        return p.d;
    return in256ths(p, t(p.m == 255 ? 16 * p.a - 1 : (p.m + 1) * p.a >> 4) * p.level >> 4);
}
int maskedAlpha(const Inputs& p) {
    return p.m ? in256ths(p, t((p.m + 1) * p.a >> 8) * p.level * 16 >> 8) : p.d;
}
// Where the hold plane is not 0, the pixel keeps its own alpha whatever the level; elsewhere the
// level scales it.
int heldLevels(const Inputs& p) {
    return in16ths(p, p.hold ? p.a : p.a * p.level >> 4);
}
// Below the full level the weight is not passed through t(), so a held pixel with alpha 255 gets
// 255/256 of the source. At level 16 it gets all of it.
int heldAlpha(const Inputs& p) {
    return p.level == 16 ? scaledAlpha(p) : in256ths(p, p.hold ? p.a : p.a * p.level * 16 >> 8);
}
int dualLevels(const Inputs& p) {
    if (p.level == 16)
        return maskedLevels(p);
    return in16ths(p, p.hold ? (p.m + 1) * p.a >> 8 : (p.m + 1) * p.a * p.level >> 12);
}
int dualAlpha(const Inputs& p) {
    if (p.level == 16)
        return maskedAlpha(p);
    // A held pixel leaves the level out. With m = 255, a = 255 and level 7 the weight is 255 if
    // held and 111 if not.
    const int w = p.hold ? (p.m + 1) * p.a >> 8 : (p.m + 1) * p.a * p.level * 16 >> 16;
    // The destination counts as d + 1, so weight 0 has to be caught: d = 255 would give 256 and
    // spill out of its byte. From weight 1 on the sum stays below 65536.
    return w ? ((p.d + 1) * (256 - w) + p.c * w) >> 8 : p.d;
}
// The formula is a template argument, so the result is still a plain function and fits the Formula
// pointer.
template <Formula formula>
int keyed(const Inputs& p) {
    return p.index == kKey ? p.d : formula(p);
}

// The mask is laid over the destination and the hold plane over the source, which is why the mask
// has the screen's height and the hold plane the source's.
struct Masks {
    FCVSurface mask{kWidth, kHeight + 4};
    FCVSurface hold{kWidth, kHeight};

    Masks() {
        fillWithNoise(mask, 255, 1);
        fillWithNoise(hold, 255, 2);
        // Moves the hold plane's all-255 and all-0 rows to the bottom, so that they do not meet
        // the same rows of the source and its alpha at the top.
        hold.flip(SurfaceEffect::FlipVertical, 0, 0, 0, 0);
        // The area starts at destination row 2, so the mask's two uniform rows are never read.
        // This opens the first row that is.
        mask.fill(255, &kOpenRow);
    }

    static constexpr FCRect kOpenRow{0, 2, kWidth, 3};
};

Pixel colorAt(const FCVSurface& source, int x, int y) {
    return std::bit_cast<Pixel>(source.palette()[source.getPixel(x, y)]);
}
Pixel colorAt(const FCVSurface24& source, int x, int y) {
    return source.rows()[y][x];
}

/// Runs `draw` over noise at several levels, and compares the whole destination with the formula.
template <class Surface, class Draw>
void expectBlend(const Surface& source, const Masks& masks, Formula formula, Draw draw) {
    // The draw gets the raw level and the formula the clamped one, so -3 must act as 0 and 20 as
    // 16.
    for (const int level : {-3, 1, 7, 15, 16, 20}) {
        FCVSurface24 screen(kWidth, kHeight + 4);
        // perChannel leaves the fourth byte 0, so the screen may hold colour bits only.
        fillWithNoise(screen, kPixelColorBits, 3);
        // Starts as a copy of the screen, so a pixel written outside the clipped area shows up as
        // a difference.
        Values expected = valuesOf(screen);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < 19; ++x) {
                const int alpha = source.alphaPlane() ? source.alphaPlane()->getPixel(x + 3, y) : 0;
                Inputs p{0,
                         0,
                         *source.pixelAddress(x + 3, y),
                         alpha,
                         masks.mask.getPixel(x, y + 2),
                         masks.hold.getPixel(x + 3, y),
                         std::clamp(level, 0, 16)};
                Pixel& pixel = expected[(y + 2) * kWidth + x];
                pixel = perChannel(colorAt(source, x + 3, y), pixel, [&](int c, int d) {
                    p.c = c;
                    p.d = d;
                    return formula(p);
                });
            }
        }
        EXPECT_TRUE(draw(screen, level));
        ASSERT_EQ(valuesOf(screen), expected) << "level " << level;
    }
}

FCVSurface noisyIndexed(int highestAlpha) {
    FCVSurface source(kWidth, kHeight);
    // Row 0 becomes 255 throughout. The top left pixel is therefore kKey, which the
    // kTopLeftColorKey draws rely on.
    fillWithNoise(source, 255, 4);
    for (int i = 0; i < 256; ++i)
        source.setPaletteEntry(i, i * 7, 255 - i, i * 113 + 5);
    // 0 means no alpha plane, 16 a plane of levels and 255 one of full alpha values.
    if (highestAlpha) {
        source.createAlpha(kNoColorKey, highestAlpha == 255, 0);
        fillWithNoise(*source.alphaPlane(), highestAlpha, 5);
    }
    return source;
}

}  // namespace

TEST(Blend, EveryStateOfAnIndexedPictureGivesItsExactBytes) {
    // Apart from the glyph row, states with an alpha plane expect the key to be ignored. Intensity
    // and additive drawing without a plane fall back to plain when keyed.
    const struct {
        const char* name;
        DrawMode mode;
        int highestAlpha;
        bool additive;
        Formula blend, blendKeyed, mask, maskKeyed, hold, dual;
    } cases[] = {
        {"plain", DrawMode::Normal, 0, false, plain, keyed<plain>, masked, keyed<masked>, plain, masked},
        {"glyph", DrawMode::Glyph, 16, true, glyph, keyed<glyph>, glyph, keyed<glyph>, glyph, glyph},
        {"intensity", DrawMode::Intensity, 0, true, intensity, keyed<plain>, intensity, intensity, intensity,
         intensity},
        {"intensity with levels", DrawMode::Intensity, 16, false, unscaledLevels, cappedLevels, unscaledLevels,
         unscaledLevels, unscaledLevels, unscaledLevels},
        {"additive", DrawMode::Normal, 0, true, additive, keyed<plain>, maskedAdditive, maskedAdditive, additive,
         maskedAdditive},
        {"levels", DrawMode::Normal, 16, false, cappedLevels, cappedLevels, maskedLevels, maskedLevels, heldLevels,
         dualLevels},
        {"alpha", DrawMode::Normal, 255, false, scaledAlpha, scaledAlpha, maskedAlpha, maskedAlpha, heldAlpha,
         dualAlpha},
        {"additive with levels", DrawMode::Normal, 16, true, unscaledLevels, cappedLevels, maskedLevels, maskedLevels,
         unscaledLevels, maskedAdditive},
    };
    const Masks masks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FCVSurface s = noisyIndexed(c.highestAlpha);
        s.setLevel(c.mode);
        s.setAdditive(c.additive);
        const auto expect = [&](const char* operation, Formula formula, auto draw) {
            SCOPED_TRACE(operation);
            expectBlend(s, masks, formula, draw);
        };
        expect("blend", c.blend, [&](auto& to, int level) { return s.blendBlt(to, kArea, level); });
        expect("keyed", c.blendKeyed,
               [&](auto& to, int level) { return s.blendBlt(to, kArea, level, kTopLeftColorKey); });
        expect("mask", c.mask, [&](auto& to, int level) { return s.maskBlendBlt(to, masks.mask, kArea, level); });
        expect("keyed mask", c.maskKeyed,
               [&](auto& to, int level) { return s.maskBlendBlt(to, masks.mask, kArea, level, kKey); });
        expect("hold", c.hold,
               [&](auto& to, int level) { return s.dualMaskBlendBlt(to, masks.hold, nullptr, kArea, level); });
        expect("both", c.dual,
               [&](auto& to, int level) { return s.dualMaskBlendBlt(to, masks.hold, &masks.mask, kArea, level); });
    }
}

TEST(Blend, TrueColorGivesItsExactBytes) {
    // Static, so the lambdas below can use them without a capture and still convert to Formula.
    static constexpr auto strength = [](const Inputs& p) { return p.level == 16 ? 255 : p.level * 16; };
    static constexpr auto through = [](const Inputs& p, int opacity) {
        return in256ths(p, t((strength(p) + 1) * opacity >> 8));
    };
    const Masks masks;
    FCVSurface24 source(kWidth, kHeight);
    fillWithNoise(source, kPixelColorBits, 6);
    const auto blend = [&](auto& to, int level) { return source.blendBlt(to, kArea, level); };
    const auto maskBlend = [&](auto& to, int level) { return source.maskBlendBlt(to, masks.mask, kArea, level); };

    source.createAlpha();
    fillWithNoise(*source.alphaPlane(), 255, 7);
    expectBlend(
        source, masks, [](const Inputs& p) { return through(p, p.a); }, blend);
    expectBlend(
        source, masks, [](const Inputs& p) { return in256ths(p, (p.m + 1) * (strength(p) + 1) * p.a >> 16); },
        maskBlend);

    source.setAlphaEnabled(false);
    expectBlend(source, masks, plain, blend);
    expectBlend(
        source, masks, [](const Inputs& p) { return through(p, p.m); }, maskBlend);
}

TEST(Blend, TheFourthByteFollowsTheKindOfBlend) {
    // A plain copy overwrites the byte, adding keeps it, levels clear it where they draw, and full
    // alpha blends it: 0x80 at weight 128 leaves 0x40. A pixel of alpha 0 stays untouched.
    const struct {
        int highestAlpha;
        bool additive;
        Values expected;
    } cases[] = {
        {0, false, {0x00FFFFFF, 0x00FFFFFF}},
        {0, true, {0x80FFFFFF, 0x80FFFFFF}},
        {16, false, {0x80000000, 0x007F7F7F}},
        {255, false, {0x80000000, 0x407F7F7F}},
    };
    for (const auto& c : cases) {
        FCVSurface white(2, 1, 255);
        white.setAdditive(c.additive);
        if (c.highestAlpha) {
            white.createAlpha(kNoColorKey, c.highestAlpha == 255, 0);
            setAlphaValues(white, {0, c.highestAlpha / 2u});
        }
        FCVSurface24 screen = trueColorOf(2, {0x80000000, 0x80000000});
        white.copyTo24(screen, {0, 0, 0, 0, 2, 1});
        EXPECT_EQ(valuesOf(screen), c.expected) << c.highestAlpha;
    }
}

TEST(Blend, AdditiveRowsCanBeWrittenUpsideDown) {
    FCVSurface source = indexedOf(1, {1, 2, 200});
    source.setAdditive(true);
    source.setAddsUpsideDown(true);
    FCVSurface24 screen = trueColorOf(1, {100, 100, 100, 100});
    source.copyTo24(screen, {0, 1, 0, 0, 1, 3});
    // The last source row lands first: grey 200 on blue 100 gives 300 and is capped at 0xFF. Row 0
    // lies above the area.
    EXPECT_EQ(valuesOf(screen), (Values{100, 0xC8C8FF, 0x020266, 0x010165}));
}

TEST(Blend, NothingIsDrawnBeyondASmallMask) {
    const FCVSurface white(3, 2, 255);
    const FCVSurface small(2, 1, 255);
    const BlitArea all{0, 0, 0, 0, 3, 2};
    const Values expected{0xFFFFFF, 0xFFFFFF, 0, 0, 0, 0};
    FCVSurface24 screens[] = {{3, 2}, {3, 2}, {3, 2}, {3, 2}};
    white.maskBlendBlt(screens[0], small, all, 16);
    white.dualMaskBlendBlt(screens[1], small, nullptr, all, 16);
    white.dualMaskBlendBlt(screens[2], white, &small, all, 16);
    FCVSurface24(white).maskBlendBlt(screens[3], small, all, 16);
    for (const FCVSurface24& screen : screens)
        EXPECT_EQ(valuesOf(screen), expected);
    // Destination row 1 is already below the one-row mask, so nothing is left to draw.
    EXPECT_FALSE(white.maskBlendBlt(screens[0], small, {0, 1, 0, 0, 3, 1}, 16));
}

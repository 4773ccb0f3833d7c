/*
 * Checks how paletted and true-colour surfaces copy, tile, mask, fade, flip and scramble, by
 * building tiny pictures and comparing the pixels that result. indexedOf and trueColorOf take a
 * width and the values row by row, and valuesOf reads them back in the same order, so an expected
 * list reads as rows of the picture. Palette results are read in two ways that may differ: entryOf
 * looks in the stored table, shownColor draws through GDI.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>

#include "lib/media/surface/row_scramble.h"
#include "tests/lib/media/surface/pictures.h"

namespace {

// RGBQUAD holds blue, green, red and a reserved byte in that order, so the cast gives 0x00RRGGBB
// on a little-endian machine.
Pixel entryOf(const FCVSurface& surface, int index) {
    return std::bit_cast<Pixel>(surface.palette()[index]);
}

/// The colour in which GDI shows the top-left pixel.
Pixel shownColor(const FCVSurface& surface) {
    const FCVSurface24 screen(1, 1);
    // The temporary device context ends with this statement, before the pixel is read from the
    // rows.
    surface.draw(SurfaceDC(screen).context());
    return screen.rows()[0][0];
}

std::vector<RGBQUAD> paletteOfOne(Pixel color) {
    return std::vector(kPaletteSize, std::bit_cast<RGBQUAD>(color));
}

}  // namespace

TEST(Surface, CopiesAreClippedAndKeyed) {
    const FCVSurface source = indexedOf(3, {1, 2, 1, 4, 5, 6});
    const struct {
        // Target x and y, source x and y, width and height. Clipping at the target moves the
        // source along: target x -1 with source x 1 puts source column 2 in target column 0,
        // giving 1 and 6.
        BlitArea area;
        // The top-left key is the corner of the whole source, not of the area: the fifth case
        // starts at column 1, yet its 2 is copied and the 1 is skipped. A key of 256 + 5 acts as
        // 5.
        int key;
        Values expected;
    } cases[] = {
        {{-1, 0, 1, 0, 9, 9}, kNoColorKey, {1, 9, 9, 6, 9, 9}},
        {{0, 0, -1, -1, 3, 2}, kNoColorKey, {9, 9, 9, 9, 1, 2}},
        {{-2, 0, -1, 0, 4, 1}, kNoColorKey, {2, 1, 9, 9, 9, 9}},
        {{1, 1, 0, 0, INT_MAX, INT_MAX}, kNoColorKey, {9, 9, 9, 9, 1, 2}},
        {{0, 0, 1, 0, 2, 2}, kTopLeftColorKey, {2, 9, 9, 5, 6, 9}},
        {{0, 0, 0, 0, 3, 2}, 256 + 5, {1, 2, 1, 4, 9, 6}},
        {{3, 0, 0, 0, 3, 2}, kNoColorKey, {9, 9, 9, 9, 9, 9}},
        {{INT_MIN, 0, 0, 0, 3, 2}, kNoColorKey, {9, 9, 9, 9, 9, 9}},
    };
    for (const auto& c : cases) {
        FCVSurface target(3, 2, 9);
        // The result is false when the area misses the target, as in the last two cases. There an
        // x of INT_MIN must not overflow while clipping.
        EXPECT_EQ(source.copyTo(target, c.area, c.key), c.expected != Values(6, 9)) << &c - cases;
        EXPECT_EQ(valuesOf(target), c.expected) << &c - cases;
    }

    // A width of 37 leaves a remainder after blocks of 4, 8, 16 or 32 pixels, so row ends are
    // checked too.
    FCVSurface wide(37, 4);
    fillWithNoise(wide, 255, 1);
    FCVSurface target(37, 4, 9);
    wide.copyTo(target, {0, 0, 0, 0, 37, 4}, 255);
    Values expected = valuesOf(wide);
    std::ranges::replace(expected, 255u, 9u);
    EXPECT_EQ(valuesOf(target), expected);
}

TEST(Surface, ScrollsWithinItself) {
    FCVSurface column = indexedOf(1, {1, 2, 3, 4});
    // Source and target rows overlap. Copying from the top down would spread the 1 over the whole
    // column, so this direction has to start at the bottom.
    column.copyTo(column, {0, 1, 0, 0, 1, 3});
    EXPECT_EQ(valuesOf(column), (Values{1, 1, 2, 3}));
    // Moving up needs the opposite order: starting at the bottom would spread the 3 upwards.
    column.copyTo(column, {0, 0, 0, 1, 1, 3});
    EXPECT_EQ(valuesOf(column), (Values{1, 2, 3, 3}));
}

TEST(Surface, TilesAreCutToTheAreaButNotInADeviceContext) {
    const FCVSurface tile = indexedOf(2, {1, 2, 3, 4});
    // Right and bottom are exclusive, so columns 1 to 3 are covered and the second tile of each
    // row loses its right half.
    const FCRect area{1, 0, 4, 3};
    FCVSurface target(5, 3);
    tile.tileTo(target, &area, true);
    EXPECT_EQ(valuesOf(target), (Values{0, 1, 2, 1, 0, 0, 3, 4, 3, 0, 0, 1, 2, 1, 0}));
    // Here the second tile is drawn whole and reaches column 4, outside the area.
    tile.tileToDC(SurfaceDC(target).context(), area);
    EXPECT_EQ(valuesOf(target), (Values{0, 1, 2, 1, 2, 0, 3, 4, 3, 4, 0, 1, 2, 1, 2}));
}

TEST(Surface, MaskedCopiesReadTheMaskFromItsCornerAndClipApart) {
    const FCVSurface source = indexedOf(4, {1, 2, 3, 4});
    const FCVSurface mask = indexedOf(3, {7, 0, 1});
    const struct {
        BlitArea area;
        Values copied, filled;
    } cases[] = {
        {{0, 0, 0, 0, 4, 1}, {1, 0, 3, 0}, {5, 0, 5, 0}},
        {{0, 0, 1, 0, 3, 1}, {2, 0, 4, 0}, {0, 5, 0, 0}},
        {{-2, 0, 0, 0, 4, 1}, {1, 0, 0, 0}, {5, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        FCVSurface copied(4, 1);
        FCVSurface filled(4, 1);
        // The source offset does not apply to the mask: in the second case source values 2, 3, 4
        // meet mask values 7, 0, 1. In the third, cutting two columns at the target's left does
        // not move the source, so its first value, 1, is copied.
        source.copyMaskedTo(copied, mask, c.area);
        // The fill does read the mask from the source offset: at offset 1 it meets 0, 1 and sets
        // only the second pixel.
        filled.fillMasked(mask, c.area, 5);
        EXPECT_EQ(valuesOf(copied), c.copied) << &c - cases;
        EXPECT_EQ(valuesOf(filled), c.filled) << &c - cases;
    }
    FCVSurface24 screen = trueColorOf(2, {0x80112233, 0x80112233});
    source.copyMaskedTo24(screen, mask, {0, 0, 2, 0, 2, 1});
    // The target keeps its top byte, 0x80, and takes just the colour of entry 3.
    EXPECT_EQ(valuesOf(screen), (Values{0x80030303, 0x80112233}));
}

TEST(Surface, AKeyGivesAnAlphaPlaneWithSoftEdges) {
    FCVSurface picture(6, 6, 3);
    // The figure touches the picture's right edge, where no background borders it, so the value 16
    // remains in that column.
    const FCRect figure{1, 1, 6, 5};
    picture.fill(1, &figure);
    picture.createAlpha(kTopLeftColorKey, false, 0);
    // clang-format off
    EXPECT_EQ(valuesOf(*picture.alphaPlane()), (Values{0, 0, 0,  0,  0,  0,
                                                       0, 4, 8,  8,  8,  8,
                                                       0, 8, 12, 12, 12, 16,
                                                       0, 8, 12, 12, 12, 16,
                                                       0, 4, 8,  8,  8,  8,
                                                       0, 0, 0,  0,  0,  0}));
    // clang-format on
}

TEST(Surface, AlphaPlanesAreAddedAndWidened) {
    FCVSurface source = indexedOf(4, {1, 2, 3, 4});
    source.createAlpha(kNoColorKey, false, 0);
    setAlphaValues(source, {0, 8, 16, 100});

    FCVSurface sum(4, 1, 200);
    source.addAlphaTo(sum, {0, 0, 0, 0, 4, 1});
    // The sum stops at 255: 200 + 100 does not wrap.
    EXPECT_EQ(valuesOf(sum), (Values{200, 208, 216, 255}));

    const FCVSurface24 converted(source);
    EXPECT_EQ(valuesOf(converted), (Values{0x010101, 0x020202, 0x030303, 0x040404}));
    // The scale of 0 to 16 widens to 0 to 255, so 8 becomes 128; the out-of-range 100 becomes 0.
    EXPECT_EQ(valuesOf(*converted.alphaPlane()), (Values{0, 128, 255, 0}));

    const FCVSurface24 copy(converted);
    // Copying a surface with alpha multiplies its colours by it: 0x02 at alpha 128 becomes 0x01,
    // and alpha 0 leaves black.
    EXPECT_EQ(valuesOf(copy), (Values{0, 0x010101, 0x030303, 0}));
    EXPECT_EQ(valuesOf(*copy.alphaPlane()), valuesOf(*converted.alphaPlane()));
}

TEST(Surface, FlipsAPartTogetherWithItsAlpha) {
    FCVSurface24 picture = trueColorOf(3, {1, 2, 3, 4, 5, 6});
    picture.createAlpha();
    setAlphaValues(picture, {1, 2, 3, 4, 5, 6});
    // Arguments are x, y, width and height, and a size of 0 reaches to the edge. The first row
    // becomes 1, 3, 2.
    picture.flip(SurfaceEffect::FlipHorizontal, 1, 0, 0, 1);
    // Cut at the left edge, x -1 with width 2 leaves column 0, where 1 and 4 change places.
    picture.flip(SurfaceEffect::FlipVertical, -1, 0, 2, 0);
    EXPECT_EQ(valuesOf(picture), (Values{4, 3, 2, 1, 5, 6}));
    EXPECT_EQ(valuesOf(*picture.alphaPlane()), valuesOf(picture));
}

TEST(Surface, PaletteRangesAreCutToTheTable) {
    const auto red = paletteOfOne(0xFF0000);
    FCVSurface surface(1, 1);
    surface.setPaletteEntries(red.data(), 250, 0, 10);
    // Only source entries 254 and 255 remain, so two of the ten are set, at 10 and 11.
    surface.setPaletteEntries(red.data(), 10, 254, 10);
    surface.setPaletteEntries(red.data(), 256, 0, 1);
    surface.setPalette(red.data(), -5, 1);
    surface.setColorTableEntries(RGB(255, 0, 0), 254, INT_MAX);
    // Entries -4 to 1 are asked for, of which 0 and 1 exist.
    surface.setColorTableEntries(RGB(255, 0, 0), -4, 6);
    Values changed;
    for (int index = 0; index < kPaletteSize; ++index)
        if (entryOf(surface, index) == 0xFF0000)
            changed.push_back(index);
    EXPECT_EQ(changed, (Values{0, 1, 10, 11, 250, 251, 252, 253, 254, 255}));
}

TEST(Surface, PaletteStepsShowWithoutChangingThePaletteUntilTheLast) {
    const auto from = paletteOfOne(0x00C864);
    const auto to = paletteOfOne(0x640001);
    FCVSurface surface(1, 1);
    surface.fadePalette(from.data(), to.data(), 1, 4);
    // A quarter of the way: green 200 - 50 = 150, and blue 100 - 99 / 4 = 76, as the quotient is
    // cut to 24.
    EXPECT_EQ(entryOf(surface, 7), makePixel(25, 150, 76));

    surface.setPalette(from.data());
    surface.transformPalette(to.data(), 1, 4, true);
    EXPECT_EQ(shownColor(surface), makePixel(25, 150, 76));
    surface.transformPalette(to.data(), 1, 4, false);
    // With false as last argument the same step is not linear: red has already come 66 of its 100.
    EXPECT_EQ(shownColor(surface), makePixel(66, 67, 34));
    EXPECT_EQ(entryOf(surface, 0), 0x00C864u);
    surface.transformPalette(to.data(), 4, 4, false);
    EXPECT_EQ(entryOf(surface, 0), 0x640001u);
}

TEST(Surface, MonotoneShadesByLuminance) {
    FCVSurface indexed(1, 1);
    indexed.setPaletteEntry(0, 200, 100, 50);
    // Made before the effect, so it still holds the unshaded colour 200, 100, 50.
    FCVSurface24 trueColor(indexed);
    indexed.effect(SurfaceEffect::Monotone, 255, 128, 0, 0, 1);
    trueColor.effect(SurfaceEffect::Monotone, 255, 128, 0);
    // The luminance is 0.299 * 200 + 0.587 * 100 + 0.114 * 50, about 124, and it scales the tint
    // 255, 128, 0 to 124, 62, 0.
    EXPECT_EQ(shownColor(indexed), makePixel(124, 62, 0));
    EXPECT_EQ(entryOf(indexed, 1), 0x010101u);
    EXPECT_EQ(trueColor.getPixel(0, 0), RGB(124, 62, 0));
}

TEST(Surface, ScramblingIsAStoredFormatAndCanBeUndone) {
    const Values original{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    FCVSurface picture = indexedOf(5, original);
    picture.scramble(0x3C0DE);
    EXPECT_EQ(valuesOf(picture), original);
    picture.scramble(0x2C0DE);
    // The rows were turned left by 1, 2 and 0 places, then reordered to second, third, first.
    EXPECT_EQ(valuesOf(picture), (Values{8, 9, 10, 6, 7, 11, 12, 13, 14, 15, 2, 3, 4, 5, 1}));
    // Rows must return to their places before they are turned back, because each has its own
    // shift.
    permuteRows(picture.rows(), 0xC0DE, true);
    rotateRows(picture.rows(), 0xC0DE, true);
    EXPECT_EQ(valuesOf(picture), original);
}

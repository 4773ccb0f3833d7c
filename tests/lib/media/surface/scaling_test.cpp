/*
 * Checks the scalers against slow reference versions and hand-made pixel lists. bilinearLine and
 * lanczosLine scale a single line of bytes, and scaleByLines applies one of them to the rows and
 * then the columns of each byte plane. The smooth scalers must match these bit for bit, so the
 * rounding steps in the references are part of what is tested. The other tests cover clipping,
 * whole-number zooms and the alpha planes that go along with a stretch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/lib/media/surface/pictures.h"

namespace {

using Line = std::vector<int>;

// Positions are in 256ths of a source pixel and stop at the last one, so the right neighbour is
// read only where it exists. The two weights add up to 255, not 256: between two pixels of 255 the
// result is 254.
Line bilinearLine(const Line& in, int size) {
    const int last = static_cast<int>(in.size()) - 1;
    Line out;
    for (int i = 0; i < size; ++i) {
        const int position = std::min(i * (last + 1) * 256 / size, last * 256);
        const int f = position & 255;
        out.push_back(f ? (in[position >> 8] * (255 - f) + in[(position >> 8) + 1] * f) >> 8 : in[position >> 8]);
    }
    return out;
}

double lanczos(double x) {
    const double angle = std::numbers::pi * x;
    // The value at 0 is the limit; the formula itself would divide 0 by 0. From a distance of 3 on
    // the weight is 0.
    return x == 0 ? 1 : std::abs(x) >= 3 ? 0 : std::sin(angle) * std::sin(angle / 3) / (angle * angle / 3);
}

Line lanczosLine(const Line& in, int size) {
    const int count = static_cast<int>(in.size());
    if (count == size)
        return in;
    Line out;
    for (int i = 0; i < size; ++i) {
        const double centre = count * (i + 0.5) / size;
        // Enlarging uses six source pixels around the centre: for a centre of 5.2 those are 2 to
        // 7. Shrinking widens the window to six destination pixels, rounded up: 13 to 5 takes 16
        // source pixels.
        const int first = static_cast<int>(std::floor(count < size ? centre - 2.5 : count * (i - 2.5) / size + 0.5));
        const int end = first + (count < size ? 6 : (size + 6 * count - 1) / size);
        const auto weight = [&](int h) {
            // The distance is in source pixels when enlarging and in destination pixels when
            // shrinking.
            return lanczos(count < size ? h + 0.5 - centre : size * (h + 0.5) / count - (i + 0.5));
        };
        double sum = 0;
        for (int h = first; h < end; ++h)
            sum += weight(h);
        // Half of 16384, so that the shift by 14 rounds to nearest.
        int total = 8192;
        for (int h = first; h < end; ++h)
            total += static_cast<int>(weight(h) / sum * 16384) * in[std::clamp(h, 0, count - 1)];
        out.push_back(std::clamp(total >> 14, 0, 255));
    }
    return out;
}

/// Scales each byte on its own: along the rows, then along the columns.
Values scaleByLines(ConstPixelRows source, FCSize size, Line (*scale)(const Line&, int)) {
    // Rows come first, and their results are already rounded to bytes when the columns are scaled.
    // The other order could give different bytes.
    Values result(size.cx * size.cy);
    for (int shift = 0; shift < 32; shift += 8) {
        std::vector<Line> columns(size.cx);
        for (int y = 0; y < source.height; ++y) {
            Line row;
            for (int x = 0; x < source.width; ++x)
                row.push_back(source[y][x] >> shift & 255);
            row = scale(row, size.cx);
            for (int x = 0; x < size.cx; ++x)
                columns[x].push_back(row[x]);
        }
        for (int x = 0; x < size.cx; ++x) {
            const Line column = scale(columns[x], size.cy);
            for (int y = 0; y < size.cy; ++y)
                result[y * size.cx + x] |= static_cast<Pixel>(column[y]) << shift;
        }
    }
    return result;
}

FCVSurface24 noise(int width, int height) {
    FCVSurface24 surface(width, height);
    // One more than this is the modulus of minstd_rand, so the remainder in fillWithNoise changes
    // nothing and the fourth byte gets noise too. 0xFFFFFFFF would make that divisor wrap to 0.
    fillWithNoise(surface, 0x7FFFFFFE, 1);
    return surface;
}

}  // namespace

TEST(Scaling, SmoothScalersGiveTheirExactBytes) {
    const FCVSurface24 source = noise(17, 13);
    // Covers growing, shrinking, one side unchanged, a single source pixel and a single result
    // pixel.
    const struct {
        FCRect from;
        FCSize to;
    } cases[] = {{{0, 0, 17, 13}, {31, 22}}, {{2, 1, 15, 12}, {5, 3}},   {{0, 0, 17, 13}, {17, 7}},
                 {{3, 3, 9, 13}, {21, 10}},  {{16, 12, 17, 13}, {3, 2}}, {{0, 0, 17, 13}, {1, 1}}};
    for (const auto& c : cases) {
        const ConstPixelRows part = source.rows().part(c.from.left, c.from.top, c.from.width(), c.from.height());
        FCVSurface24 scaled(c.to.cx, c.to.cy);
        source.bilinearStretchTo(scaled, c.from);
        EXPECT_EQ(valuesOf(scaled), scaleByLines(part, c.to, bilinearLine)) << c.to.cx;

        source.smoothStretchTo(scaled, c.from);
        // The Lanczos reference is run on the part turned upside down, so the result has to be
        // flipped before they can be compared.
        scaled.effect(SurfaceEffect::FlipVertical);
        EXPECT_EQ(valuesOf(scaled), scaleByLines(part.upsideDown(), c.to, lanczosLine)) << c.to.cx;
    }
}

TEST(Scaling, BilinearIsOneStepDarkAndServesHugePictures) {
    FCVSurface24 scaled(4, 1);
    trueColorOf(2, {0, 255}).bilinearStretchTo(scaled, {0, 0, 2, 1});
    EXPECT_EQ(valuesOf(scaled), (Values{0, 127, 255, 255}));

    FCVSurface24 wide(9000, 1);
    wide.rows()[0][4500] = 77;
    // Two columns for 9000 pixels: the second samples 1 * 9000 * 256 / 2 >> 8 = 4500. The outer
    // columns keep the 0 and 255 drawn before.
    wide.resampleTo(scaled, {1, 0, 3, 1}, wide.bounds());
    EXPECT_EQ(valuesOf(scaled), (Values{0, 0, 77, 255}));
}

TEST(Scaling, NearestSkipsWhatIsOutsideAndRepeatsTheSourcesEdge) {
    const FCVSurface24 source = trueColorOf(3, {1, 2, 3});
    // In the third case the steps of 2 from -3 give -3, -1, 1 and 3, which are held to 0, 0, 1 and
    // 2.
    const struct {
        StretchArea area;
        Values expected;
    } cases[] = {
        {{0, 0, 2, 1, 0, 0, 3, 1}, {1, 2, 0, 0}},  {{-1, -1, 6, 3, 0, 0, 3, 1}, {1, 2, 2, 3}},
        {{0, 0, 4, 1, -3, 2, 8, 1}, {1, 1, 2, 3}}, {{0, 0, 4, 1, 2, 0, 2, 1}, {3, 3, 3, 3}},
        {{9, 0, 2, 1, 0, 0, 3, 1}, {0, 0, 0, 0}},  {{0, 0, 0, 1, 0, 0, 3, 1}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        FCVSurface24 scaled(4, 1);
        source.stretchTo24(scaled, c.area, kStretchAll);
        EXPECT_EQ(valuesOf(scaled), c.expected) << &c - cases;
    }
}

TEST(Scaling, ResamplingPastTheEdgesKeepsWhatIsInside) {
    const FCVSurface24 source = noise(9, 7);
    FCVSurface24 extended(15, 13);
    // Extends the source by its edge pixels, 4 to the left and 2 at the top, to match the
    // rectangle at (-4, -2) below.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 15; ++x)
            extended.rows()[y][x] = source.rows()[std::clamp(y - 2, 0, 6)][std::clamp(x - 4, 0, 8)];
    FCVSurface24 whole(23, 9);
    extended.smoothStretchTo(whole);
    FCVSurface24 expected(10, 5);
    // The window that the clipped call draws directly, so clipping must not shift the sampling.
    whole.copyTo(expected, {0, 0, 6, 1, 10, 5});

    FCVSurface24 clipped(10, 5);
    source.resampleTo(clipped, FCRect::fromXYWH(-6, -1, 23, 9), FCRect::fromXYWH(-4, -2, 15, 13));
    EXPECT_EQ(valuesOf(clipped), valuesOf(expected));
}

TEST(Scaling, ZoomsByWholeFactors) {
    const FCVSurface source = indexedOf(4, {1, 2, 3, 4, 5, 6, 7, 8});
    // Factors 0 and -1 act as 1, and -2 takes every second pixel. A doubled pixel that would stick
    // out on the right is left out, while one cut by the left edge shows its other half.
    const struct {
        BlitArea area;
        int zoomX, zoomY;
        Values expected;
    } cases[] = {
        {{0, 0, 0, 0, 4, 2}, 0, -1, {1, 2, 3, 4, 0, 5, 6, 7, 8, 0}},
        {{0, 0, 0, 0, 4, 2}, 2, 2, {1, 1, 2, 2, 0, 1, 1, 2, 2, 0}},
        {{1, 1, 0, 0, 4, 2}, -2, -2, {0, 0, 0, 0, 0, 0, 1, 3, 0, 0}},
        {{-1, -1, 0, 0, 4, 2}, 2, 1, {5, 6, 6, 7, 7, 0, 0, 0, 0, 0}},
        {{0, 0, 3, -1, 4, 9}, 2, 1, {0, 0, 0, 0, 0, 4, 4, 0, 0, 0}},
        {{0, 0, 0, 0, -4, 2}, 2, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        FCVSurface zoomed(5, 2);
        source.zoomTo(zoomed, c.area, c.zoomX, c.zoomY);
        EXPECT_EQ(valuesOf(zoomed), c.expected) << &c - cases;
    }
}

TEST(Scaling, AlphaPlanesFollowInTheDestinationsMode) {
    FCVSurface levels = indexedOf(2, {10, 20});
    levels.createAlpha(kNoColorKey, false, 0);
    setAlphaValues(levels, {8, 16});

    FCVSurface24 trueColor(4, 1);
    levels.stretchTo24(trueColor, {0, 0, 4, 1, 0, 0, 2, 1}, kStretchAll);
    EXPECT_EQ(valuesOf(trueColor), (Values{0x0A0A0A, 0x0A0A0A, 0x141414, 0x141414}));
    EXPECT_FALSE(trueColor.alphaActive());
    levels.stretchTo24(trueColor, {0, 0, 4, 1, 0, 0, 2, 1}, kStretchAlpha | kStretchLevelAlpha);
    // Levels turn into alpha as 16 times the level, with 16 giving 255.
    EXPECT_EQ(valuesOf(*trueColor.alphaPlane()), (Values{128, 128, 255, 255}));

    FCVSurface indexed(6, 1);
    indexed.createAlpha(kNoColorKey, true, 0);
    setAlphaValues(indexed, {0, 0, 7, 8, 247, 248});
    levels.stretchTo8(indexed, {0, 0, 2, 1, 0, 0, 2, 1}, kStretchAlpha);
    EXPECT_TRUE(indexed.hasLevelAlpha());
    // The indexed destination takes over the source's mode, so its whole plane is converted, also
    // outside the area: 7 becomes 0, 8 becomes 1, 247 becomes 15 and 248 becomes 16.
    EXPECT_EQ(valuesOf(*indexed.alphaPlane()), (Values{8, 16, 0, 1, 15, 16}));

    trueColor.stretchTo8(indexed, {0, 0, 2, 1, 1, 0, 2, 1}, kStretchAlpha);
    EXPECT_TRUE(indexed.hasAlphaModeFlag());
    // Going back to full alpha changes the flag and the drawn pixels, but not the rest of the
    // plane.
    EXPECT_EQ(valuesOf(*indexed.alphaPlane()), (Values{128, 255, 0, 1, 15, 16}));

    FCVSurface24 target(3, 1);
    target.createAlpha(9);
    trueColor.stretchAlphaTo(target, {1, 0, 7, 2}, {0, 0, 2, 1});
    EXPECT_EQ(valuesOf(*target.alphaPlane()), (Values{9, 128, 128}));
}

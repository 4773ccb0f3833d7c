/*
 * Checks the arithmetic of points and rectangles, their text and file forms, and drawing into a
 * memory bitmap. Intersections and unions are compared with the results of the Windows functions,
 * the rest with worked values.
 */
#include "lib/core/system/geometry.h"

#include <gtest/gtest.h>

#include "lib/core/files/file.h"
#include "lib/core/system/drawing.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

TEST(FCPoint, ReadsAMouseMessagesPosition) {
    // Left of or above a window that has captured the mouse, a half is negative.
    const std::pair<LPARAM, FCPoint> cases[] = {
        {MAKELPARAM(10, 20), {10, 20}},
        {MAKELPARAM(-3, -40), {-3, -40}},
        {MAKELPARAM(32767, -32768), {32767, -32768}},
    };
    for (const auto& [packed, point] : cases)
        EXPECT_EQ(FCPoint::fromLParam(packed), point) << packed;
}

TEST(FCRect, IntersectsAndUnitesAsTheSystemDoes) {
    // Every rectangle meets every other and itself. Among them are one that only touches the first
    // at an edge, one without width and an empty one, where the system's rules for empty results
    // matter.
    const FCRect rects[] = {{0, 0, 10, 10}, {5, -5, 20, 8}, {10, 0, 20, 10}, {2, 2, 4, 4}, {3, 3, 3, 30}, {}};
    for (const FCRect& first : rects) {
        for (const FCRect& second : rects) {
            const RECT a = first, b = second;
            RECT expected;
            FCRect actual = first;
            EXPECT_EQ(actual.intersect(second), IntersectRect(&expected, &a, &b) != 0);
            EXPECT_EQ(actual, FCRect(expected));
            actual = first;
            actual.unite(second);
            UnionRect(&expected, &a, &b);
            EXPECT_EQ(actual, FCRect(expected));
        }
    }
}

TEST(FCRect, MovesInsideBounds) {
    // The size is kept: the first is 50 wide and so ends up at 50 to 100. One that is too wide is
    // put at the left edge and reported as not fitting.
    const std::tuple<FCRect, FCRect, bool> cases[] = {
        {{90, 90, 140, 140}, {50, 50, 100, 100}, true},
        {{-5, 10, 5, 20}, {0, 10, 10, 20}, true},
        {{90, 0, 290, 50}, {0, 0, 200, 50}, false},
    };
    for (auto [rect, moved, fits] : cases) {
        EXPECT_EQ(rect.moveInside({0, 0, 100, 100}), fits);
        EXPECT_EQ(rect, moved);
    }
}

TEST(FCRect, FitsItsShapeIntoAnArea) {
    // The tighter side decides and the other is centred. For 200 by 100 in an area of 100 by 20
    // the height gives a width of 40, which leaves 30 on the left. An empty rectangle has no shape
    // and stays empty.
    const std::tuple<FCRect, FCSize, FCRect> cases[] = {
        {{0, 0, 200, 100}, {100, 100}, {0, 25, 100, 75}},
        {{0, 0, 200, 100}, {100, 20}, {30, 0, 70, 20}},
        {{5, 5, 15, 35}, {100, 100}, {33, 0, 66, 100}},
        {{5, 5, 15, 35}, {10, 100}, {0, 35, 10, 65}},
        {{}, {10, 10}, {}},
    };
    for (auto [rect, area, fitted] : cases) {
        rect.fitAspect(area.cx, area.cy);
        EXPECT_EQ(rect, fitted);
    }
}

TEST(FCRect, InterpolatesAndScales) {
    // A third of -31 and of 62 are cut towards zero, to -10 and 20.
    EXPECT_EQ(FCRect::interpolate({}, {-31, 30, 60, 62}, 1, 3), FCRect(-10, 10, 20, 20));
    FCRect rect(0, 0, 800, 600);
    // Three quarters of 800 by 600 is 600 by 450, but the width may not shrink below 700. The
    // centre at 400, 300 stays in place.
    EXPECT_EQ(rect.scale({192, 192}, {256, 256}, {700, 75}), FCRect::Scaled::Limited);
    EXPECT_EQ(rect, FCRect(50, 75, 750, 525));
    // The height doubles from 450 to 900; the width keeps its 700, although the minimum given is
    // 900.
    EXPECT_EQ(rect.scale({1, 2}, {1, 1}, {900, 0}), FCRect::Scaled::Fully);
    EXPECT_EQ(rect, FCRect(50, -150, 750, 750));
}

TEST(FCRect, HasATextFormAndAFileForm) {
    // The corners are given in reverse and put in order. The text form holds left, top, width and
    // height, the file form the four edges.
    const FCRect rect(110, 70, 10, 20);
    FCString text = "at ";
    rect.toString(text, ",");
    EXPECT_EQ(text, "at 10,20,100,50");
    text = "0xA,20,100,50";
    FCRect parsed;
    parsed.fromString(text, ",");
    EXPECT_EQ(parsed, rect);

    const TempFolder folder;
    FCFile file;
    // The file is not open yet, so this must pass without effect; only the second save supplies
    // the 16 bytes.
    rect.save(file);
    file.openReadWrite(folder.path("rect"));
    rect.save(file);
    EXPECT_EQ(folder.readBytes("rect"), (Bytes{10, 0, 0, 0, 20, 0, 0, 0, 110, 0, 0, 0, 70, 0, 0, 0}));
}

TEST(Drawing, PlatesAndFramesCoverTheirPixels) {
    constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);
    const UniqueBitmap bitmap(CreateBitmap(8, 8, 1, 32, nullptr));
    FCDeviceContext dc(nullptr, FCDeviceContext::Kind::Memory);
    dc.select(bitmap.get());
    const FCRect all(0, 0, 8, 8);
    all.fill(dc.handle(), 0);
    // The plate starts one pixel in with two pixels of red around white; the frame, drawn later,
    // then covers its outer red pixel.
    all.drawPlate(dc.handle(), kRed, 1, 2);
    all.drawFrame(dc.handle(), kBlue, 1, 1);
    const COLORREF diagonal[] = {0, kBlue, kRed, kWhite, kWhite, kRed, kBlue, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(GetPixel(dc.handle(), i, i), diagonal[i]) << i;

    EXPECT_FALSE(dc.restore(FCDeviceContext::Selection::TextColor));
    // A bitmap cannot be deleted while it is selected, so the former one has to come back before
    // the owner lets go.
    EXPECT_TRUE(dc.restore(FCDeviceContext::Selection::Bitmap));
    EXPECT_NE(GetCurrentObject(dc.handle(), OBJ_BITMAP), bitmap.get());
}

TEST(Drawing, BlendsColors) {
    // The second colour weighs 0x3B in 0xFF, about 23 percent, and fractions are cut: 208 + 16 *
    // 0.23 is 211.7, which gives D3.
    EXPECT_EQ(blendColors(0xD0D0D0, 0xE0C0F0), 0xD3CCD7u);
    EXPECT_EQ(blendColors(0x000000, 0xFFFFFF), 0x3B3B3Bu);
}

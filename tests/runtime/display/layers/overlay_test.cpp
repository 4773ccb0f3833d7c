/*
 * Checks the arithmetic that moves pictures over time, and how overlays are combined with a
 * layer's own picture. The overlay tests use a screen of one row and six pixels and compare index
 * values, so an expected list reads directly as what is seen from left to right.
 */
#include "tests/runtime/display/screen/game_screen.h"

namespace {

TEST(Interpolation, Curves) {
    // With half the time gone, Square gives a quarter and SquareRoot 70.7, cut to 70. Time past
    // the end, or a total of 0, gives the whole delta, and an unknown curve counts as linear. The
    // last Square case needs care with width: 4000 times the square of 2^30 does not fit in 64
    // bits.
    const struct {
        Curve curve;
        int delta;
        unsigned t, total;
        int expected;
    } cases[] = {
        {Curve::Linear, -100, 5, 10, -50},   {Curve::Square, 100, 5, 10, 25},
        {Curve::SquareRoot, 100, 5, 10, 70}, {Curve::Logarithm, 100, 5, 10, 69},
        {Curve::Logarithm, 100, 0, 10, 0},   {Curve::Logarithm, 100, 11, 10, 100},
        {Curve::Square, 7, 0, 0, 7},         {Curve::Square, 100, 32768, 65536, 25},
        {Curve{9}, 100, 3, 10, 30},          {Curve::Square, 4000, 1u << 30, 1u << 31, 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UxCalcData::step(c.curve, c.delta, c.t, c.total), c.expected) << &c - cases;
}

TEST(Interpolation, AnAreaMovesOnlyBetweenTwoEnds) {
    UxAreaData area;
    area.set({}, {0, 0, 10, 10}, {0, 0}, {});
    area.duration = 10;
    // The source gets an end but no start, so it stays put, while the destination has both.
    area.sourceTo = {5, 5, 6, 6};
    area.destinationFrom = area.destination;
    area.destinationTo = {100, 0, 120, 10};
    area.moveTo(0, 50);
    area.calc(5);
    EXPECT_EQ(area.source, FCRect(0, 0, 10, 10));
    // Halfway, left goes from 0 to 50 and right from 10 to 65; moveTo has shifted both ends down
    // by 50.
    EXPECT_EQ(area.destination, FCRect(50, 50, 65, 60));
    EXPECT_EQ(area.previousDestination, FCRect(0, 50, 10, 60));
}

class Overlays : public testing::Test {
protected:
    void add(int id, int order, const Values& indices, const StretchArea& area, bool trueColor = false) {
        overlays.add({.id = id, .order = order, .trueColor = trueColor, .area = area},
                     indexedOf(static_cast<int>(indices.size()), indices));
        // An overlay is switched on separately after it is added.
        overlays.modify(id, {.what = OverlayChange::kShown, .on = true});
    }
    /// The palettes are grey, so the blue byte is the index.
    Values shown() {
        // Cleared first, so a pixel that nothing draws reads as 0.
        screen->surface.fill(0);
        Values values = composed(*screen);
        for (auto& value : values)
            value &= 0xFF;
        return values;
    }

    std::unique_ptr<FCLayerViewport> screen = makeScreen(6, 1);
    // Declared after screen, because its initialiser uses it. The layer covers pixels 1 and 2 with
    // the value 9.
    FCOverlayLayers& overlays = addPlainLayer(*screen, 0, {1, 0, 3, 1}, 9).overlays;
};

TEST_F(Overlays, LieBelowAndAboveThePictureByTheirOrder) {
    add(1, -1, {1, 1}, {-1, 0, -1, -1, 0, 0, -1, -1});
    add(2, 5, {2, 2}, {1, 0, -1, -1, 0, 0, -1, -1}, true);
    add(3, 4, {3, 3}, {2, 0, -1, -1, 0, 0, -1, -1});
    add(4, 0, {4}, {4, 0, -1, -1, 0, 0, -1, -1});
    // Positions count from the layer's left edge at 1. Overlay 1 lies below and shows only outside
    // the layer, 2 covers 3 at pixel 3, and 4 with order 0 is not drawn.
    EXPECT_EQ(shown(), (Values{1, 9, 2, 2, 3, 0}));
    // The new order is stored but takes effect on the picture only with rebuildOrder.
    overlays.modify(3, {.what = OverlayChange::kKeepDrawingOrder, .order = 6});
    EXPECT_EQ(shown(), (Values{1, 9, 2, 2, 3, 0}));
    overlays.rebuildOrder();
    overlays.remove(1, false);
    EXPECT_EQ(shown(), (Values{0, 9, 2, 3, 3, 0}));
}

TEST_F(Overlays, AScaledOneFollowsItsPictureAndStaysInItsPlace) {
    // Two source pixels starting at index 1 are stretched over four, so 2 and 3 each appear twice.
    add(1, 1, {1, 2, 3}, {1, 0, 4, 1, 1, 0, 2, 1});
    EXPECT_EQ(shown(), (Values{0, 9, 2, 2, 3, 3}));
    const FCVSurface patch = indexedOf(1, {7});
    overlays.blitInto(1, &patch, {2, 0, 0, 0, 1, 1});
    EXPECT_EQ(shown(), (Values{0, 9, 2, 2, 7, 7}));
    // Adding the same id again replaces the picture and its area; with an empty source nothing is
    // drawn.
    add(1, 1, {1}, {0, 0, 4, 1, 0, 0, 0, 0});
    EXPECT_EQ(shown(), (Values{0, 9, 9, 0, 0, 0}));
}

}  // namespace

namespace {

TEST(OverlaySetup, TakesATrueColourSourceAsItIsOrStretchedIntoEightBits) {
    FCVSurface24 source(4, 2);
    source.fill(0xFFFFFF);
    for (const bool trueColor : {true, false}) {
        FCOverlayLayers overlays;
        // No area is given, so the source rectangle becomes the whole 4x2 picture.
        overlays.add({.id = 3, .order = 1, .trueColor = trueColor}, source);
        const FCOverlaySurface* overlay = overlays.find(3);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->picture.kind(), trueColor ? UxLayerSurface::Kind::TrueColor : UxLayerSurface::Kind::Indexed);
        EXPECT_EQ(overlay->picture.bounds(), FCRect(0, 0, 4, 2));
        EXPECT_EQ(overlay->area.source, FCRect(0, 0, 4, 2));
    }
}

}  // namespace

/*
 * Screen effects are tested at several depths. Their redraw rectangles are caught by a window that
 * only records them, and the squeeze that turns a picture is run on five cells. Whole transitions
 * are then shown on a staged screen, where a shot must match the expected picture. A manual clock
 * lets those tests finish without real waiting and read off how long an effect takes.
 */
#include "runtime/display/transitions/screen_transitions.h"
#include "runtime/display/transitions/squeeze.h"
#include "tests/runtime/display/screen/game_screen.h"
#include "tests/support/services.h"

namespace {

using Rects = std::vector<FCRect>;

Rects piecesOf(int effect, const FCRect& rect) {
    struct Recorder : FCVWin {
        using FCVWin::redraw;
        // The using line above keeps the other overloads of redraw visible, which this override
        // would otherwise hide.
        void redraw(const RECT* piece, bool) override { pieces.push_back(*piece); }
        Rects pieces;
    } window;
    ScreenTransition(window, rect).run(effect);
    return window.pieces;
}

TEST(ScreenTransition, BeginsWithTheShapeOfItsEffect) {
    ManualClock clock;
    const struct {
        int effect;
        Rects first;
    } cases[] = {
        {10, {{100, 0, 110, 5}, {100, 0, 120, 10}}},
        {12, {{100, 35, 110, 40}}},
        {15, {{170, 0, 180, 40}}},
        {17, {{100, 0, 180, 5}}},
        {18, {{100, 17, 180, 22}}},
        {20, {{134, 16, 146, 23}}},
        {22, {{100, 0, 105, 40}, {175, 0, 180, 40}}},
        {23, {{100, 0, 180, 3}, {100, 0, 106, 40}, {100, 37, 180, 40}, {174, 0, 180, 40}}},
        {44, {{100, 0, 101, 40}, {102, 0, 103, 40}}},
        {50, {{100, 0, 180, 1}, {100, 2, 180, 3}}},
    };
    for (const auto& c : cases) {
        Rects pieces = piecesOf(c.effect, {100, 0, 180, 40});
        // Only the opening pieces are compared; an effect with too few is padded with default
        // rectangles and fails.
        pieces.resize(c.first.size());
        EXPECT_EQ(pieces, c.first) << c.effect;
    }
}

TEST(ScreenTransition, DissolvesShowEveryPixelOnce) {
    for (const int effect : {40, 41, 42, 43, 48, 49}) {
        FCVSurface visits(45, 35, 0);
        // A gap between the pieces leaves a 0 in visits, and an overlap makes a 2.
        for (const FCRect& piece : piecesOf(effect, visits.bounds()))
            combinePixels(visits.rows().part(piece.left, piece.top, piece.width(), piece.height()),
                          [](int count) { return count + 1; });
        EXPECT_EQ(valuesOf(visits), Values(45 * 35, 1)) << effect;
    }
    EXPECT_EQ(piecesOf(kEffectMosaic, {0, 0, 640, 480}).size(), 601u + 601 + 301 + 300);
}

TEST(Squeeze, TurnsAboutTheMiddle) {
    // The width follows the sine of the angle: 30 gives half, about the middle, 180 nothing, and
    // 630, the same as 270, the whole picture mirrored. At 90 the cell with key colour 2 is left
    // out and the 0 below shows.
    const struct {
        int angle, key;
        Values expected;
    } cases[] = {
        {90, 2, {1, 0, 3, 4, 5}},
        {30, kNoColorKey, {0, 1, 2, 5, 0}},
        {180, kNoColorKey, {0, 0, 0, 0, 0}},
        {630, kNoColorKey, {5, 4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        FCVSurface wide(5, 1, 0), tall(1, 5, 0);
        squeezeColumns(wide, indexedOf(5, {1, 2, 3, 4, 5}), c.angle, c.key);
        squeezeRows(tall, indexedOf(1, {1, 2, 3, 4, 5}), c.angle, c.key);
        EXPECT_EQ(valuesOf(wide), c.expected) << c.angle;
        EXPECT_EQ(valuesOf(tall), c.expected) << c.angle;
    }
}

TEST(Transitions, EachEndsOnTheExactPictureInTheWindow) {
    ManualClock clock;
    const Stage stage(48, 36);
    const auto screen = stage.openScreen(48, 36);
    FCVSurface old(48, 36);
    fillWithNoise(old, 255, 1);
    screen->transitionSource = std::make_unique<FCVSurface>(40, 34);
    fillWithNoise(*screen->transitionSource, 255, 2);
    screen->transitionRect = FCRect::fromXYWH(5, 4, 37, 27);
    screen->transitionSourceX = 2;
    screen->transitionSourceY = 3;
    const BlitArea change{5, 4, 2, 3, 37, 27};
    screen->setLayer(0, LayerSetup::at(old.bounds()));

    for (int effect = 0; effect <= kEffectLongFlipColumns; ++effect) {
        // These effects bring the source into the layer themselves, with a key if one is given.
        // The others reveal what the layer already holds, so the target is put there before they
        // run.
        const bool ofLayer = (effect >= kEffectSplitRows && effect <= kEffectSlideLast) || effect >= kEffectFlipRows;
        for (const int key : ofLayer ? std::vector{kNoColorKey, 255} : std::vector{kNoColorKey}) {
            // Back to the old picture, so that each effect starts from the same state.
            screen->layers[0].blitFrom(old, {}, kNoColorKey);
            screen->showLayer(0);
            FCVSurface target = old;
            screen->transitionSource->copyTo(target, change, key);
            if (!ofLayer)
                screen->layers[0].blitFrom(target, {}, kNoColorKey);
            screen->transitionKey = key;
            screen->showLayer(0, effect);
            EXPECT_TRUE(valuesOf(stage.shot()) == valuesOf(FCVSurface24(target))) << effect << " with key " << key;
        }
    }
}

TEST(Transitions, KeepTheirPace) {
    const Stage stage(48, 36);
    const auto screen = stage.openScreen(48, 36);
    screen->transitionSource = std::make_unique<FCVSurface>(48, 36);
    screen->transitionRect = screen->surface.bounds();
    screen->transitionKey = kNoColorKey;
    const std::pair<int, DWORD> durations[] = {{9, 800}, {11, 160}, {26, 100}, {29, 100},
                                               {33, 80}, {60, 900}, {63, 1800}};
    for (const auto& [effect, duration] : durations) {
        // A new clock for each effect, because now is compared directly and has to count from 0.
        ManualClock clock;
        screen->setLayer(0, LayerSetup::at(screen->transitionRect));
        screen->showLayer(0, effect, 0);
        EXPECT_EQ(clock.now, duration) << effect;
    }
}

}  // namespace

/*
 * Checks how layers become the pixels of a screen, mostly on pictures a few pixels wide whose
 * values can be written out in full. FCRectSet is tested first, as the collection of rectangles to
 * redraw. The composition tests then change layers, order, masks or the camera, redraw with
 * composed() or a narrower update, and compare the result. The Layer tests cover wrapping,
 * secondary pictures and the clean-up on removal.
 */
#include "runtime/display/layers/select_item.h"
#include "tests/runtime/display/screen/game_screen.h"

namespace {

using Rects = std::vector<FCRect>;

TEST(FCRectSet, MergesClipsAndFillsUp) {
    const FCRect clip(0, 0, 800, 600);
    // Overlapping rectangles become their bounding box, and those that merely touch stay apart. In
    // the third case the added rectangle bridges two others, and the three become one. What lies
    // outside the clip is dropped, a rectangle that covers the clip leaves just the clip, and an
    // empty clip means no clipping.
    const struct {
        FCRect clip;
        Rects added;
        Rects kept;
    } cases[] = {
        {clip, {{0, 0, 10, 10}, {5, 5, 20, 20}, {30, 30, 40, 40}}, {{0, 0, 20, 20}, {30, 30, 40, 40}}},
        {clip, {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
        {clip, {{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 5, 25, 8}}, {{0, 0, 30, 10}}},
        {clip, {{790, 590, 900, 700}, {900, 900, 950, 950}}, {{790, 590, 800, 600}}},
        {clip, {{1, 1, 2, 2}, {-5, -5, 900, 900}, {3, 3, 4, 4}}, {clip}},
        {{}, {{-5, -5, 900, 900}, {950, 0, 960, 5}}, {{-5, -5, 900, 900}, {950, 0, 960, 5}}},
    };
    for (const auto& c : cases) {
        FCRectSet set;
        set.setClip(c.clip);
        for (const FCRect& rect : c.added)
            set.add(rect);
        EXPECT_EQ(Rects(set.rects().begin(), set.rects().end()), c.kept) << &c - cases;
    }
}

TEST(Composition, DrawsByOrderWithKeysAndOpacity) {
    const auto screen = makeScreen(4, 1);
    screen->background = std::make_unique<FCVSurface24>(trueColorOf(5, {9, 1, 2, 3, 4}));
    // Starts one pixel in, so the 9 is skipped and the screen shows 1, 2, 3, 4.
    screen->backgroundOrigin = {1, 0, 5, 1};
    // Order 50 puts this layer above the green one despite its lower index.
    addPlainLayer(*screen, 1, {0, 0, 1, 1}, kRed, 50);
    addPlainLayer(*screen, 2, {0, 0, 2, 1}, kGreen);

    LayerSetup keyed = LayerSetup::at({2, 0, 4, 1});
    keyed.colourKey = 7;
    screen->setLayer(3, keyed);
    // Copied without a key so that the 7 really lands in the layer. When the layer is drawn, 7 is
    // its own key and lets the 3 through, while 0x40 appears as the grey 0x404040.
    screen->layers[3].blitFrom(indexedOf(2, {7, 0x40}), {}, kNoColorKey);
    EXPECT_EQ(composed(*screen), (Values{kRed, kGreen, 3, 4}));
    screen->showLayer(3);
    EXPECT_EQ(valuesOf(screen->surface), (Values{kRed, kGreen, 3, 0x404040}));

    screen->removeLayer(2, false);
    screen->layers[1].opacity = kFullLevel / 2;
    screen->updateLayer(1, false);
    EXPECT_EQ(valuesOf(screen->surface)[1], 2u);
    // Half of 255 is 127.5, so either rounding is accepted.
    EXPECT_NEAR(valuesOf(screen->surface)[0] >> 16, 127, 1);
}

TEST(Composition, AnOpaqueLayerHidesLowerIndicesWhateverTheirOrder) {
    const auto screen = makeScreen(2, 1);
    addPlainLayer(*screen, 1, {0, 0, 1, 1}, kRed, 99);
    // Fills the whole screen without a key, so what has a lower index is not drawn, not even red
    // with its order of 99. Once a key is set the layer may have holes, red is drawn again, and
    // its order puts it on top.
    FCLayerSurface& cover = addPlainLayer(*screen, 5, {0, 0, 2, 1}, kBlue);
    EXPECT_EQ(composed(*screen), (Values{kBlue, kBlue}));
    cover.colourKey = 1;
    EXPECT_EQ(composed(*screen), (Values{kRed, kBlue}));
}

TEST(Composition, DrawsOnlyWhatIsDirtyAndNothingWhileHeld) {
    const auto screen = makeScreen(3, 1);
    FCLayerSurface& layer = addPlainLayer(*screen, 0, {0, 0, 3, 1}, kRed);
    const FCRect first(0, 0, 1, 1);
    screen->drawHold = -1;
    layer.surface.invalidate(&first);
    screen->compose(false);
    // The hold keeps the first pixel dirty instead of losing it. The later update draws it along
    // with the third, and the middle one stays 0 because nothing marked it.
    EXPECT_EQ(valuesOf(screen->surface), (Values{0, 0, 0}));
    screen->drawHold = 0;
    screen->update({2, 0, 3, 1}, false);
    EXPECT_EQ(valuesOf(screen->surface), (Values{kRed, 0, kRed}));
}

TEST(Composition, GroupMasksApplyToLayersInTheirRange) {
    const auto screen = makeScreen(2, 2);
    const FCVSurface mask = indexedOf(2, {0, 255, 0, 255});
    screen->groups[3] = std::make_unique<LayerGroup>();
    // The group keeps a plain pointer, so the mask has to live until deleteGroup() below.
    screen->groups[3]->value = &mask;
    screen->groups[3]->firstLayer = screen->groups[3]->lastLayer = 4;
    addPlainLayer(*screen, 4, {0, 0, 2, 1}, kRed);
    addPlainLayer(*screen, 5, {0, 1, 2, 2}, kBlue);
    const Values masked = composed(*screen);
    EXPECT_EQ(masked[0], 0u);
    // A mask value of 255 may lose a little in the arithmetic, hence the tolerance.
    EXPECT_GE(masked[1] >> 16, 250u);
    EXPECT_EQ(masked[2], kBlue);
    screen->deleteGroup(3, true);
    EXPECT_EQ(composed(*screen)[0], kRed);
}

TEST(Composition, ALayersOwnMaskKeepsPixelsOutOfAFade) {
    const auto screen = makeScreen(2, 1);
    screen->setLayer(1, LayerSetup::at({0, 0, 2, 1}));
    FCLayerSurface& layer = screen->layers[1];
    layer.surface.surface8()->fill(200);
    layer.surface.createAlpha(kNoColorKey, false, kFullLevel);
    // Here the mask is a switch and not a level: 0 keeps the pixel out, and 1 lets the full 200
    // (0xC8) through.
    layer.mask = std::make_unique<FCVSurface>(indexedOf(2, {0, 1}));
    screen->showLayer(1, kEffectDeferred, 0);
    EXPECT_EQ(composed(*screen), (Values{0, 0xC8C8C8}));
}

TEST(Composition, EveryCameraFilterZoomsOnlyTheLayersBelowIt) {
    using enum FCLayerViewport::ZoomFilter;
    const auto screen = makeScreen(32, 32);
    screen->zoomInput = std::make_unique<FCVSurface24>(32, 32);
    // Sixteen pixels fill 32, a factor of 2. Screen pixel 28 thus comes from 14, inside the red
    // layer, while the blue layer at the zoom's top index keeps its place and size.
    screen->zoomSourceRect = {0, 0, 16, 16};
    screen->zoomTopLayer = 10;
    addPlainLayer(*screen, 1, {0, 0, 16, 16}, kRed);
    addPlainLayer(*screen, 10, {20, 20, 24, 24}, kBlue);
    for (const auto filter : {Nearest, Balance, Quality, Direct3D}) {
        screen->zoomFilter = filter;
        // A new output and a cleared screen keep the previous filter's picture from passing for
        // this one's.
        screen->zoomOutput = std::make_unique<FCVSurface24>(32, 32);
        screen->surface.fill(0);
        screen->updateLayer(1, false);
        EXPECT_GE(screen->surface.rows()[28][28] >> 16, 250u) << static_cast<int>(filter);
        EXPECT_EQ(screen->surface.rows()[23][23], kBlue);
    }
}

TEST(Layer, WrapsUnlessItsPeriodIsEmpty) {
    const auto screen = makeScreen(5, 1);
    FCLayerSurface& layer = addPlainLayer(*screen, 0, {0, 0, 3, 1}, 0);
    layer.surface.assign(trueColorOf(3, {1, 2, 3}));
    layer.wrapOn = true;
    layer.wrapAxes = 1;
    // The offset wraps by the width of 3, and -301 is -101 * 3 + 2, so the row begins with the
    // third pixel.
    layer.setGeometry(0, 0, 5, 0, -301, 7);
    EXPECT_EQ(composed(*screen), (Values{3, 1, 2, 3, 1}));
    // A period of 0 turns wrapping off even with wrapOn set: from offset 1 the layer has just 2
    // and 3 left.
    layer.wrapWidth = 0;
    layer.setGeometry(0, 0, 0, 0, 1, 0);
    screen->surface.fill(0);
    EXPECT_EQ(composed(*screen), (Values{2, 3, 0, 0, 0}));
}

TEST(Layer, ShowsItsSecondaryCroppedOrScaled) {
    const auto screen = makeScreen(4, 1);
    FCLayerSurface& layer = addPlainLayer(*screen, 0, {0, 0, 4, 1}, 0);
    layer.secondary = std::make_unique<UxLayerSurface>();
    layer.secondary->assign(trueColorOf(6, {1, 2, 3, 4, 5, 6}));
    layer.setGeometry(0, 0, 0, 0, 2, 0);
    // The offset of 2 picks four of the six pixels.
    EXPECT_EQ(composed(*screen), (Values{3, 4, 5, 6}));
    layer.secondaryFlags = FCLayerSurface::kScaleSecondary;
    layer.source = {1, 0, 3, 1};
    // The source spans pixels 1 and 2, which are stretched over four: 2, 2, 3, 3.
    EXPECT_EQ(composed(*screen), (Values{2, 2, 3, 3}));
}

TEST(Layer, RemovalTakesItsSelectItemsOffTheScreen) {
    struct Item : FCLayerSelectItem {
        bool draw(FCLayerSurface&, bool) override { return true; }
        bool erase(FCLayerSurface&, bool) override { return calls += "erase ", true; }
        bool onEnable(FCLayerSurface&, bool) override { return true; }
        bool onDisable(FCLayerSurface&, bool) override { return true; }
        int onEnter(FCLayerSurface&) override { return 0; }
        int onLeave(FCLayerSurface&) override { return 0; }
        int onPress(FCLayerSurface&, int, int) override { return 0; }
        void onAttach(FCLayerSurface&) override {}
        void onDetach(FCLayerSurface&) override { calls += "detach"; }
        std::string calls;
    } item;
    // Created after the item, so it is destroyed first and its slot does not outlive the item it
    // points to.
    const auto screen = makeScreen(4, 4);
    item.layer = &addPlainLayer(*screen, 2, {0, 0, 4, 4}, kRed);
    item.layer->workSurface = std::make_unique<FCVSurface>(4, 4);
    item.layer->slots[9] = &item;
    // A slot is listed under its layer's index times 256 plus its own, here 521.
    screen->layerSlots.add(2 * 256 + 9);
    screen->removeLayer(2, false);
    // Erasing has to come before detaching, which ends with the item's layer pointer cleared.
    EXPECT_EQ(item.calls, "erase detach");
    EXPECT_EQ(item.layer, nullptr);
    EXPECT_TRUE(screen->layerSlots.empty());
}

}  // namespace

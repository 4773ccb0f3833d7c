/*
 * Checks how items are attached to a layer, shown, enabled and found under a screen point. A hit
 * is one number, the layer's index times 256 plus the item's code; the bare layer id means the
 * layer without an item, and 0 means no hit. Button stands in for a real item and records the
 * calls that the layer makes to it, so the tests can compare both the order of calls and the
 * resulting hit area.
 */
#include "runtime/display/layers/select_item.h"
#include "tests/runtime/display/screen/game_screen.h"

namespace {

/// Records its calls, and draws nothing.
class Button : public FCLayerSelectItem {
public:
    explicit Button(int width = 8, int height = 6) { rect = {0, 0, width, height}; }
    // The layer holds a plain pointer to the item, so a button that goes out of scope has to take
    // itself off. Doing it here, not in the base destructor, means that Button's own overrides
    // still receive the calls.
    ~Button() override { removeFromLayer(); }

    bool draw(FCLayerSurface&, bool enabled) override { return note(enabled ? "draw" : "draw disabled"); }
    bool erase(FCLayerSurface&, bool) override { return note("erase"); }
    bool onEnable(FCLayerSurface&, bool) override { return note("enable"); }
    bool onDisable(FCLayerSurface&, bool) override { return note("disable"); }
    int onEnter(FCLayerSurface&) override { return note("enter"); }
    int onLeave(FCLayerSurface&) override { return note("leave"); }
    int onPress(FCLayerSurface&, int x, int y) override {
        pressedAt = {x, y};
        return note("press");
    }
    void onAttach(FCLayerSurface&) override { note("attach"); }
    void onDetach(FCLayerSurface&) override { note("detach"); }

    // The result is true, which becomes 1 in the handlers that return int; a forwarder returning 1
    // therefore shows that the handler ran.
    bool note(const std::string& call) {
        calls.push_back(call);
        return true;
    }

    std::vector<std::string> calls;
    FCPoint pressedAt;
};

using Calls = std::vector<std::string>;

class LayerItems : public testing::Test {
protected:
    static constexpr int kLayer = 3;
    // Leaves the low byte free for an item's code: layer 3 is 768, and its item 5 is 773.
    static constexpr int kLayerId = kLayer * 256;

    FCLayerSurface& layer() { return screen->layers[kLayer]; }
    int hit(int x, int y) { return layer().hitTest(x, y); }

    std::unique_ptr<FCLayerViewport> screen = makeScreen(64, 48);
    FCLayerSurface& plain = addPlainLayer(*screen, kLayer, {10, 10, 50, 40}, kRed);
};

TEST_F(LayerItems, AnItemAttachedHiddenOrDisabledHasNoHitArea) {
    const struct {
        unsigned flags;
        Calls calls;
        int hit;
    } cases[] = {
        {0, {"attach", "enable", "draw"}, kLayerId + 5},
        {FCLayerSelectItem::kAttachHidden, {"attach", "enable"}, kLayerId},
        {FCLayerSelectItem::kAttachDisabled, {"attach", "disable", "draw disabled"}, kLayerId},
        {FCLayerSelectItem::kAttachHidden | FCLayerSelectItem::kAttachDisabled, {"attach", "disable"}, kLayerId},
    };
    for (const auto& c : cases) {
        Button button;
        layer().attachItem(5, &button, 2, 2, c.flags);
        EXPECT_EQ(button.calls, c.calls) << c.flags;
        // The layer starts at (10, 10) and the button at (2, 2) within it, so it covers x 12 to 19
        // and y 12 to 17: (13, 13) is inside and (20, 20) outside.
        EXPECT_EQ(hit(13, 13), c.hit) << c.flags;
        EXPECT_EQ(hit(20, 20), kLayerId) << "an opaque pixel of code 0 is the layer's";
        // Releasing the slot clears both the item's link to the layer and its hit area.
        layer().releaseSlot(5);
        EXPECT_EQ(button.layer, nullptr);
        EXPECT_EQ(hit(13, 13), kLayerId) << c.flags;
    }
}

TEST_F(LayerItems, CountsNestAndOnlyTheLastStepShows) {
    Button button;
    // Both flags start their counts at -1, and an item is enabled or shown once its count is back
    // at 0.
    layer().attachItem(7, &button, 0, 0, FCLayerSelectItem::kAttachDisabled | FCLayerSelectItem::kAttachHidden);
    button.calls.clear();
    EXPECT_EQ(button.disable(), -2);
    EXPECT_EQ(button.enable(), -1);
    EXPECT_EQ(hit(11, 11), kLayerId);
    // Reaching 0 calls onEnable but draws nothing, for the item is still hidden; drawing waits for
    // show.
    EXPECT_EQ(button.enable(), 0);
    EXPECT_EQ(button.show(), 0);
    EXPECT_EQ(hit(11, 11), kLayerId + 7);
    EXPECT_EQ(button.calls, (Calls{"enable", "draw"}));
    EXPECT_EQ(button.hide(), -1);
    EXPECT_EQ(hit(11, 11), kLayerId);

    Button detached;
    EXPECT_EQ(detached.show(), 0) << "without a layer only the count comes back";
    EXPECT_TRUE(detached.calls.empty());
}

TEST_F(LayerItems, ASecondItemAtACodeReplacesTheFirstAndAnAttachedItemIsRefused) {
    Button first;
    Button second;
    layer().attachItem(9, &first, 0, 0, 0);
    layer().attachItem(9, &second, 0, 0, 0);
    EXPECT_EQ(first.layer, nullptr);
    EXPECT_EQ(layer().itemAt(9), &second);
    // The second button still sits at code 9, so the request is refused and slot 10 stays empty.
    layer().attachItem(10, &second, 20, 20, 0);
    EXPECT_EQ(layer().itemAt(10), nullptr);
    // Codes have to fit in the low byte of a hit, so 256 is refused.
    layer().attachItem(256, &first, 0, 0, 0);
    EXPECT_EQ(first.layer, nullptr);
}

TEST_F(LayerItems, TheForwardersGoToEnabledItemsOnly) {
    Button button;
    layer().attachItem(4, &button, 5, 5, FCLayerSelectItem::kAttachDisabled);
    EXPECT_EQ(layer().enterItem(4), 0);
    // A press reaches the item even while it is disabled, unlike the enter above.
    EXPECT_EQ(layer().pressItem(4, 17, 18), 1);
    // Counted from the layer's corner, not from the button's: 17 - 10 = 7 and 18 - 10 = 8.
    EXPECT_EQ(button.pressedAt, FCPoint(7, 8)) << "the point is the picture's";
    EXPECT_EQ(layer().pressItem(200, 0, 0), 1) << "a free slot counts as pressed";
    EXPECT_FALSE(layer().isItemEnabled(4));
    layer().enableItem(4);
    EXPECT_TRUE(layer().isItemEnabled(4));
    EXPECT_EQ(layer().enterItem(4), 1);
    EXPECT_EQ(layer().releaseItem(4), 0);
}

TEST_F(LayerItems, HitsFollowTheKeyTheClickMapAndTheLevel) {
    // An 8-bit layer whose left half is the transparent index 0.
    screen->setLayer(5, LayerSetup::at({0, 0, 20, 10}));
    FCLayerSurface& indexed = screen->layers[5];
    indexed.colourKey = 0;
    indexed.surface.fill(9);
    const FCRect left{0, 0, 10, 10};
    indexed.surface.fill(0, &left);
    screen->showLayer(5, kEffectDeferred);
    EXPECT_EQ(indexed.hitTest(2, 2), 0);
    EXPECT_EQ(indexed.hitTest(15, 2), 5 * 256);
    // Has to come before the work surface is written to below. From here on each step adds to the
    // state left by the one before, so the order of the checks matters.
    indexed.fillClickMap(0, false);
    const FCRect codes{0, 0, 4, 10};
    indexed.workSurface->fill(5, &codes);
    EXPECT_EQ(indexed.hitTest(2, 2), 5 * 256 + 5) << "a code hits through a transparent pixel";
    EXPECT_EQ(indexed.hitTest(6, 2), 0);
    indexed.keepFlag = true;
    EXPECT_EQ(indexed.hitTest(15, 2), 0) << "only codes hit";
    // At opacity 0 even the codes stop hitting, until kHitAtLevelZero allows it; busy then
    // overrides that flag too.
    indexed.opacity = 0;
    EXPECT_EQ(indexed.hitTest(2, 2), 0);
    indexed.secondaryFlags |= FCLayerSurface::kHitAtLevelZero;
    EXPECT_EQ(indexed.hitTest(2, 2), 5 * 256 + 5);
    indexed.busy = true;
    EXPECT_EQ(indexed.hitTest(2, 2), 0);
}

TEST_F(LayerItems, AMaskShapesTheHitArea) {
    Button button(4, 1);
    button.mask = std::make_unique<FCVSurface>(4, 1);
    for (int x = 0; x < 4; ++x)
        *button.mask->pixelAddress(x, 0) = static_cast<std::uint8_t>(x % 2 ? 7 : 3);
    // The mask holds 3, 7, 3, 7, and pixels equal to the key are left out, so the second and
    // fourth belong to the layer. Mask and key are set before attachItem, which lays down the hit
    // area.
    button.maskKey = 7;
    layer().attachItem(6, &button, 0, 0, 0);
    const std::vector<int> hits{hit(10, 10), hit(11, 10), hit(12, 10), hit(13, 10)};
    EXPECT_EQ(hits, (std::vector<int>{kLayerId + 6, kLayerId, kLayerId + 6, kLayerId}));
}

TEST_F(LayerItems, AHotSpotOutOfViewScrollsOnlyALayerThatAllowsIt) {
    Button button(10, 10);
    layer().attachItem(2, &button, 0, 60, 0);  // below the 30 rows that the layer shows
    FCPoint point;
    EXPECT_FALSE(layer().hotSpotPoint(2, &point));
    // The failed request must leave the view where it was.
    EXPECT_EQ(layer().source, FCRect(0, 0, 40, 30));
    layer().secondaryFlags |= FCLayerSurface::kScrollToItems;
    EXPECT_TRUE(layer().hotSpotPoint(2, &point));
    // The item spans rows 60 to 70, and scrolling goes just far enough to show its lower edge: 70
    // - 30 = 40.
    EXPECT_EQ(layer().source.top, 40);
    // Its centre at (5, 65) lies 25 rows below the new top, and the layer starts at (10, 10),
    // which gives (15, 35).
    EXPECT_EQ(point, FCPoint(15, 35)) << "the centre of the item, on the screen";
}

TEST(SelectItem, CentresAHotSpotOfMinusOne) {
    Button button(40, 20);
    // Half the width and half the height; no layer is needed for it.
    EXPECT_EQ(button.hotSpotX(), 20);
    EXPECT_EQ(button.hotSpotY(), 10);
}

TEST(SelectItem, StepsAnIndexByTheRuleOfLists) {
    // Next and previous wrap round at the ends. Any other request is taken as an index and must
    // lie within the list: with a count of 3, 2 is valid, while 3 and -5 give -1.
    const struct {
        int request, current, count, expected;
    } cases[] = {
        {kNextIndex, 2, 3, 0},
        {kNextIndex, 0, 3, 1},
        {kPreviousIndex, 0, 3, 2},
        {kPreviousIndex, 2, 3, 1},
        {3, 0, 3, -1},
        {-5, 0, 3, -1},
        {2, 0, 3, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepItemIndex(c.request, c.current, c.count), c.expected) << &c - cases;
}

}  // namespace

/*
 * Checks the viewer's map page on an in-memory screen of 1024 by 576: the choice of posts linked
 * to the graph slots, dragging, the wind picture, the power graph, page buttons and the detail
 * window. The fixture builds posts directly in the viewer and moves the map by placing its layers,
 * so map coordinates are screen coordinates minus the layer's position. Results are read from the
 * slots, the layers, the addresses kept by the fetcher and the calls recorded by the host. Two
 * plain tests at the end check the texts for values and slot states.
 */
#include <gtest/gtest.h>

#include "lib/core/files/file.h"
#include "lib/media/image/surface_files.h"
#include "mod006/viewer/app/value_text.h"
#include "tests/mod006/app/viewer_fakes.h"
#include "tests/mod006/lib/screen_fixture.h"

namespace {

constexpr int kMapScreenLayer = 190;  // logical layer 300 in the recording host
constexpr int kWindScreenLayer = 197;
constexpr int kWindItem = 14;

class Map : public testing::Test {
protected:
    // The body runs after all members are built, so the viewer is constructed before the host is
    // given the screen.
    Map() : current(folder.path()) {
        host.viewportHost.viewport = screen.get();
        folder.makeFolder("userdata");
    }

    /// A post whose marker's centre point, (mapX + 2, mapY + 2), is at (x, y).
    MData& post(int index, int x, int y, int unitKind = kUnitAirDoseRate) {
        auto& made = viewer.posts[index];
        // An earlier post of the same index is destroyed here, and pointers to it become invalid.
        // The returned reference is to the heap object, so adding other posts does not move it.
        made = std::make_unique<MData>();
        made->setup(index, unitKind, 0, UxTimeCore{std::uint64_t{0}}, 0, kRequestText, "p",
                    ("page" + std::to_string(index)).c_str(), nullptr, "p");
        made->mapX = x - 2;
        made->mapY = y - 2;
        return *made;
    }
    // One entry for each slot in slot order, with -1 for none. Slots 0 to 7 form the left column
    // and 8 to 15 the right one.
    std::vector<int> candidates() const {
        std::vector<int> out;
        for (const GraphSlot& slot : viewer.slots)
            out.push_back(slot.candidate ? slot.candidate->index : -1);
        return out;
    }
    std::vector<int> shown() const {
        std::vector<int> out;
        for (const GraphSlot& slot : viewer.slots)
            out.push_back(slot.post ? slot.post->index : -1);
        return out;
    }
    // The wind layer must lie exactly over the map, so both get the same place. A map point p
    // appears on the screen at p plus this offset; scrolled views therefore use negative values.
    void placeMap(int x, int y) {
        for (const int layer : {kMapScreenLayer, kWindScreenLayer}) {
            screen->setLayer(layer, LayerSetup::at(FCRect::fromXYWH(x, y, 16, 16)));
            screen->showLayer(layer, kEffectDeferred);
        }
    }
    FCPoint placeOf(int layer) const {
        const FCRect rect = viewer.layerRect(layer);
        return {rect.left, rect.top};
    }

    TempFolder folder;
    CurrentFolder current;
    Stage stage{1024, 576};
    std::unique_ptr<FCLayerViewport> screen = stage.openScreen(1024, 576);
    RecordingHost host;
    PageFetcher fetcher;
    KestrumViewer viewer{host, fetcher};
};

TEST_F(Map, AutoLinksSplitThePostsInViewIntoTheColumnsRowByRow) {
    placeMap(0, 0);
    // The search spans x 260..764 of the screen and y 0..546.
    post(1, 300, 200);
    // Posts are split by x and then ordered by y: 1 and 2 go left, 3, 4 and 5 right. Post 2 comes
    // before post 1 because it is higher.
    post(2, 400, 100);
    post(3, 500, 300);
    post(4, 600, 50);
    post(5, 700, 300);
    post(6, 450, 150, 2);  // a unit that is never linked
    post(7, 100, 150);     // left of the search
    post(8, 500, 560);     // below it
    viewer.findAutoLinks(viewer.visibleMapRect());
    // Two on the left and the odd one more on the right, each column from the top row down.
    EXPECT_EQ(candidates(), (std::vector<int>{2, 1, -1, -1, -1, -1, -1, -1, 4, 3, 5, -1, -1, -1, -1, -1}));

    // Applying moves the candidates into the slots as posts and clears them, so the same choice is
    // not left pending.
    viewer.applyAutoLinks();
    EXPECT_EQ(shown(), (std::vector<int>{2, 1, -1, -1, -1, -1, -1, -1, 4, 3, 5, -1, -1, -1, -1, -1}));
    EXPECT_EQ(candidates(), std::vector<int>(16, -1));
}

TEST_F(Map, AutoLinksNarrowTheSearchToTheMiddleDownToItsLeast) {
    placeMap(0, 0);
    // Twenty posts on the search's edges, and twenty in a grid of 5 columns by 4 rows at the middle.
    for (int i = 0; i < 20; ++i)
        post(i, i % 2 ? 270 : 750, 20 + 26 * i);
    // Numbers run down a column before moving to the next, so grid(2, 1) is 109. Starting at 100
    // keeps them apart from the twenty outer posts.
    const auto grid = [](int column, int row) { return 100 + column * 4 + row; };
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 4; ++row)
            post(grid(column, row), 500 + 5 * column, 262 + 5 * row);
    // The first ten by x are columns 0 and 1 with the two upper posts of column 2. Ordered by row,
    // eight fit and grid(0, 3) and grid(1, 3) are left over. On the right, grid(3, 3) and grid(4,
    // 3) find no slot.
    viewer.findAutoLinks(viewer.visibleMapRect());
    // The search stops at its least size with all twenty of the grid: ten a column, of which eight get a slot.
    EXPECT_EQ(candidates(), (std::vector<int>{grid(0, 0), grid(1, 0), grid(2, 0), grid(0, 1), grid(1, 1), grid(2, 1),
                                              grid(0, 2), grid(1, 2), grid(3, 0), grid(4, 0), grid(3, 1), grid(4, 1),
                                              grid(2, 2), grid(3, 2), grid(4, 2), grid(2, 3)}));
}

TEST_F(Map, DraggingMovesMapAndWindAndFindsTheLinksOfTheNewViewOnlyWithAutoLink) {
    placeMap(-1380, -1684);
    viewer.page = 5;
    // The search of links spans x 260..764 of the screen: post 1 lies in it before the drag, post 2 after it.
    post(1, 1380 + 300, 1684 + 273);
    // Before the drag this post is at screen x 2180 - 1380 = 800, right of the search; afterwards
    // it is at 700, inside.
    post(2, 1480 + 700, 1734 + 273);

    viewer.dragMap(-100, -50);
    EXPECT_EQ(placeOf(kMapScreenLayer), (FCPoint{-1480, -1734}));
    EXPECT_EQ(placeOf(kWindScreenLayer), (FCPoint{-1480, -1734}));
    // The scroll position is the layer's place with its sign turned, and it is kept for the page
    // being shown.
    EXPECT_EQ(viewer.pageScroll[5].x, 1480);
    EXPECT_EQ(viewer.pageScroll[5].y, 1734);
    EXPECT_EQ(candidates(), std::vector<int>(16, -1)) << "auto-link is off";

    viewer.flags |= KestrumViewer::kAutoLink;
    // A drag by nothing leaves the map in place but still searches for links, now that the flag is
    // set.
    viewer.dragMap(0, 0);
    // The left and top are the scroll position, and the screen's size gives the rest: 1480 + 1024
    // = 2504 and 1734 + 576 = 2310.
    EXPECT_EQ(viewer.visibleMapRect(), (FCRect{1480, 1734, 2504, 2310}));
    std::vector<int> expected(16, -1);
    expected[8] = 2;  // one post goes to the right column
    EXPECT_EQ(candidates(), expected);

    // The way back reverses the result: post 1 returns to screen x 300, while post 2 is at 800
    // again.
    viewer.dragMap(100, 50);
    expected[8] = 1;
    EXPECT_EQ(candidates(), expected);
}

TEST_F(Map, TheWindCheckLaysThePictureOnTheMapAndFetchesItWhenMissingOrAskedWithShift) {
    constexpr int kWindPages = 6;  // one page for each region
    // The host records the layer, the file and the position, which must be the map's own for the
    // picture to fit.
    constexpr const char* kLaid = "picture 197 userdata\\post\\92\\dataL.zup -1380,-1684";
    placeMap(-1380, -1684);
    auto windCheck = std::make_unique<FCLSIConditionPanel>();
    windCheck->load(writeStrip(folder, "check.bmp", 6, 8, 8), 2, 0, kNoColorKey);
    // Taken before the pointer is moved into the viewer. The move changes the owner but not the
    // object, so the reference stays valid.
    FCLSIConditionPanel& check = *windCheck;
    viewer.items[kWindItem] = std::move(windCheck);

    viewer.showWindOverlay(true);
    EXPECT_TRUE(fetcher.urls.empty()) << "no wind post, no fetch";
    EXPECT_TRUE(host.calls.empty());

    // No window shows the wind post, but it is always fetched. Its first fetch draws the map from the regions that
    // came, here none, and that is laid over the map.
    post(92, 0, 0).flags = MData::refreshHidden;
    viewer.showWindOverlay(true);
    EXPECT_EQ(fetcher.urls.size(), kWindPages);
    EXPECT_EQ(host.calls.back(), kLaid);

    viewer.showWindOverlay(true);
    EXPECT_EQ(fetcher.urls.size(), kWindPages) << "a picture in place is not fetched again";

    // With SHIFT, a click that turned the check off removes the picture, fetches it afresh and leaves the check on.
    host.holdShift(true);
    viewer.clickWindCheck();
    // Six more pages are fetched although the picture was already in place.
    EXPECT_EQ(fetcher.urls.size(), 2 * kWindPages);
    EXPECT_EQ(check.condition(), 1);
    // The old picture has to go before the new one is laid, so the removal is the call just before
    // the last.
    EXPECT_EQ(host.calls[host.calls.size() - 2], "remove 197");
    EXPECT_EQ(host.calls.back(), kLaid);

    viewer.clearWindCheck();
    EXPECT_EQ(check.condition(), 0);
    EXPECT_EQ(host.calls.back(), "remove 197");
    host.calls.clear();
    viewer.clearWindCheck();
    EXPECT_TRUE(host.calls.empty()) << "an unchecked check removes nothing";
}

TEST_F(Map, ThePowerGraphTakesTheSeventhSlotAndGivesItBack) {
    post(91, 0, 0);
    MData& before = post(5, 0, 0);
    // Slots count from 0, so index 7 is the last one of the left column.
    viewer.assignPost(0, viewer.slots[7], &before);

    viewer.showPowerGraph(true);
    EXPECT_EQ(viewer.slots[7].post, viewer.findPost(91));
    // The post's index is remembered, not a pointer to it, and -1 stands for nothing remembered.
    EXPECT_EQ(viewer.savedSlot7Post, 5);
    // Saving again here would record post 91 itself, and post 5 could not be brought back.
    viewer.showPowerGraph(true);
    EXPECT_EQ(viewer.savedSlot7Post, 5) << "shown again, it keeps the post it replaced";

    viewer.showPowerGraph(false);
    EXPECT_EQ(viewer.slots[7].post, &before);
    EXPECT_EQ(viewer.savedSlot7Post, -1);
    viewer.showPowerGraph(false);
    EXPECT_EQ(viewer.slots[7].post, nullptr) << "nothing remembered: the slot is emptied";
}

TEST_F(Map, OnlyTheButtonOfTheShownPageIsDisabled) {
    constexpr int kControlBar = 120;  // logical layer 820
    screen->setLayer(kControlBar, LayerSetup::at({0, 0, 400, 40}));
    std::vector<std::unique_ptr<FCLSIPanel2>> buttons;
    for (const int page : {3, 5, 18}) {
        // The vector owns the panels, while the layer is handed a bare pointer to each.
        buttons.push_back(std::make_unique<FCLSIPanel2>());
        buttons.back()->load(writeStrip(folder, "page.bmp", 3, 18, 18), 0, kNoColorKey);
        // A button's item number is 70 plus its page, so pages 3, 5 and 18 have 73, 75 and 88.
        HostScreen(*screen).addSelectItem(kControlBar, 70 + page, buttons.back().get(), 18 * page, 0, 0);
    }
    FCLayerSurface& bar = screen->layers[kControlBar];
    // Only pages 5 and 18 get a file; page 3 stays without one for both of its calls below.
    folder.write("res\\c\\view5.lyt", "N_VIEW=16\n");
    folder.write("res\\c\\view18.lyt", "N_VIEW=16\n");

    viewer.selectPage(KestrumViewer::kScrollToView, 3, 0);  // the first page, even without a file
    EXPECT_FALSE(bar.isItemEnabled(73));
    viewer.selectPage(KestrumViewer::kScrollToView, 5, 0);
    EXPECT_TRUE(bar.isItemEnabled(73));
    EXPECT_FALSE(bar.isItemEnabled(75));
    // The same call succeeded at first, when no page had been shown. Now page 5 must stay, with
    // its button still disabled.
    viewer.selectPage(KestrumViewer::kScrollToView, 3, 0);
    EXPECT_FALSE(bar.isItemEnabled(75)) << "a page without a file is not shown";
    EXPECT_EQ(viewer.page, 5);

    viewer.selectPage(KestrumViewer::kRankingRequest | KestrumViewer::kScrollToView, 18, 0);
    EXPECT_TRUE(bar.isItemEnabled(75));
    EXPECT_FALSE(bar.isItemEnabled(88));
    // A page of -1 asks for the current ranking again. The button must not be enabled on the way,
    // as the page does not change.
    viewer.selectPage(KestrumViewer::kRankingRequest | KestrumViewer::kScrollToView, -1, 0);
    EXPECT_FALSE(bar.isItemEnabled(88)) << "the ranking computed again stays the shown page";
}

TEST_F(Map, TheDetailWindowOpensBesideItsSlotGlidesToAnotherAndClosesWithAChangeOfPost) {
    constexpr int kFrame = 201, kText = 202;  // logical layers 311 and 312
    folder.makeFolder("res");
    folder.makeFolder("res\\g");
    folder.makeFolder("res\\g\\ev");
    folder.makeFolder("res\\g\\ev\\03");
    for (const char* name : {"0340", "0341", "0342", "0343"})
        saveSurfaceAsZup(FCVSurface(96, 32, 1), (std::string("res\\g\\ev\\03\\") + name + ".zup").c_str());
    MData& shown = post(1, 0, 0);
    // Setting the pointer directly skips the work of assigning a post. One post stands in both
    // slots, so moving the window changes the slot but not the post.
    viewer.slots[5].post = &shown;
    viewer.slots[9].post = &shown;

    viewer.openDetail(5);
    // The window starts 240 from the left edge for a slot of the left column. For the right column
    // it ends 240 from the right edge: 1024 - 240 - 420 = 364.
    EXPECT_EQ(placeOf(kFrame), (FCPoint{240, 254}));
    EXPECT_EQ(viewer.layerRect(kText), (FCRect::fromXYWH(240, 254, 420, 270)));
    const FCLayerSurface& text = screen->layers[kText];
    ASSERT_NE(text.surface.surface8(), nullptr);
    EXPECT_EQ(text.surface.surface8()->level(), DrawMode::Glyph) << "the text is blended by its glyph levels";
    EXPECT_EQ(text.surface.surface8()->palette()[3].rgbRed, 224);
    for (const int button : {90, 91, 92})
        EXPECT_TRUE(screen->layers[kFrame].isItemEnabled(button)) << button;

    host.calls.clear();
    viewer.openDetail(9);
    // An open window is moved, not built again, and frame and text must glide to the same place to
    // stay together.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"glide 201 364,80", "glide 202 364,80"}));
    EXPECT_EQ(viewer.detailSlot, 9);
    host.calls.clear();
    viewer.openDetail(9);
    EXPECT_TRUE(host.calls.empty()) << "the same slot's window is only drawn again";

    // The window belongs to slot 9, so a new post there closes it and both of its layers are
    // released.
    viewer.slots[9].attach(&post(2, 0, 0), 0, false);
    EXPECT_EQ(viewer.detailSlot, -1);
    EXPECT_FALSE(screen->usedLayer(kFrame));
    EXPECT_FALSE(screen->usedLayer(kText));
}

TEST(DetailTexts, ValuesAndTheirDosesOverTime) {
    const auto made = [](int unitKind) {
        auto post = std::make_unique<MData>();
        post->setup(1, unitKind, 0, UxTimeCore{std::uint64_t{0}}, 0, kRequestText, "p", "u", nullptr, "p");
        return post;
    };
    // An hourly rate is summed over the days: 0.1 * 24 * 30 = 72 μSv, or 0.0720 mSv. Drinking
    // water counts 1.5 litres a day instead: 10 * 1.5 * 30 = 450 μSv. The other units have no
    // projection.
    const struct {
        int unitKind;
        double value;
        bool english;
        const char* shown;
        bool projects;
        const char* month;
        const char* year;
    } cases[] = {
        {kUnitAirDoseRate, 0.1, false, "0.1 μSv", true, "0.0720 mSv ", "0.8760 mSv "},
        {kUnitSeawater, 0.1, true, "0.1 uSv", true, "0.0720 mSv ", "0.8760 mSv "},
        {kUnitDrinkingWater, 10, true, "10 uSv/L", true, "0.4500 mSv (drink 1.5L/day)", "5.4750 mSv (drink 1.5L/day)"},
        {kUnitDrinkingWater, 10, false, "10 μSv/L", true, "0.4500 mSv (1日1.5L飲んだ場合)",
         "5.4750 mSv (1日1.5L飲んだ場合)"},
        {3, 0.5, false, "50.00 ％", false, "", ""},
        {kUnitThousands, 2.5, true, "2.50 Sv", false, "", ""},
    };
    for (const auto& c : cases) {
        // Holds the post for the whole round, since the next line only refers to it.
        const auto owned = made(c.unitKind);
        const MData& post = *owned;
        EXPECT_EQ(detailValueText(post, c.value, c.english), c.shown) << c.unitKind;
        EXPECT_EQ(projectsDose(post), c.projects) << c.unitKind;
        if (c.projects) {
            EXPECT_EQ(projectionText(post, c.value, 30, c.english), c.month) << c.unitKind;
            EXPECT_EQ(projectionText(post, c.value, 365, c.english), c.year) << c.unitKind;
        }
    }
    // A quarter of 92 days: 0.1 * 24 * 92 = 220.8 μSv.
    EXPECT_EQ(projectionText(*made(kUnitAirDoseRate), 0.1, 92, false), "0.2208 mSv ");
}

TEST(SlotTexts, TheStatusIsThePostsOwnThenItsStateThenItsPicture) {
    // Several flags are set at once to show which one wins: the post's own text comes first, then
    // closed, stopped and fetchFailed. The picture's text is used when none of these applies.
    const struct {
        const char* statusText;
        std::uint32_t flags;
        const char* shown;
    } cases[] = {
        {"own", MData::stopped | MData::fetchFailed, "own"},
        {"", MData::closed | MData::stopped, "data format was changed. Kestrum is updating. wait a moment plz."},
        {"", MData::stopped | MData::fetchFailed,
         "data format was changed. plz update. click here, u will go to download site."},
        {"", MData::fetchFailed, "unable to connect."},
        {"", 0, "N/A:PNG"},
    };
    for (const auto& c : cases) {
        MData post;
        post.statusText = c.statusText;
        post.flags = c.flags;
        EXPECT_EQ(slotStatusText(post, "N/A:PNG", true), c.shown) << c.flags;
    }
}

}  // namespace

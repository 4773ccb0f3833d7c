/*
 * Tests how the viewer fills its graph slots, once from a ranking of the posts and once from
 * preset files. The fixture makes a temporary folder the current one, because the viewer finds its
 * files by relative paths, and builds a viewer on a recording host. The tests put posts and option
 * checks straight into the viewer, select a page or click an option, and then compare the post
 * indexes in the slots.
 */
#include <gtest/gtest.h>

#include "lib/core/text/lyt.h"
#include "tests/mod006/app/viewer_fakes.h"
#include "tests/mod006/lib/screen_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

class Views : public testing::Test {
protected:
    Views() : current(folder.path()) { folder.makeFolder("userdata"); }

    // Readings start on 1 May 2011 and lie ten minutes apart in the order given, so the last value
    // is the latest one. Using an index twice destroys the earlier post, and slots or references
    // that point to it must not be used afterwards.
    MData& post(int index, int unitKind, int category, std::initializer_list<double> values) {
        auto& made = viewer.posts[index];
        made = std::make_unique<MData>();
        made->setup(index, unitKind, 0, UxTimeCore{std::uint64_t{0}}, 0, kRequestText, "p", "u", nullptr, "p");
        made->category = category;
        UxTimeCore time{std::uint64_t{0}};
        time.set(2011, 5, 1);
        for (double value : values) {
            made->addReading(time, value);
            time.addMinutes(10);
        }
        return *made;
    }

    /// A ranking option's check, as the screen has it.
    FCLSIConditionPanel& option(int code, int state) {
        // The strip has six frames of 8 by 8, three for each of the two states. The returned
        // reference stays good after the move, since only the owning pointer changes hands, and
        // lasts until the item is replaced.
        auto check = std::make_unique<FCLSIConditionPanel>();
        check->load(writeStrip(folder, "check.bmp", 6, 8, 8), 2, 0, kNoColorKey);
        check->setCondition(state, false);
        FCLSIConditionPanel& made = *check;
        viewer.items[code] = std::move(check);
        return made;
    }

    // Gives one entry for each slot, with -1 for an empty one, so that positions can be compared
    // too.
    std::vector<int> shown() const {
        std::vector<int> out;
        for (const GraphSlot& slot : viewer.slots)
            out.push_back(slot.post ? slot.post->index : -1);
        return out;
    }

    // The order of these members counts: the folder must exist before it becomes the current one,
    // and the viewer, which uses the host and the fetcher, is built last and destroyed first.
    TempFolder folder;
    CurrentFolder current;
    RecordingHost host;
    PageFetcher fetcher;
    KestrumViewer viewer{host, fetcher};
};

TEST_F(Views, RankingsTakeTheIncludedPostsInOrderOfTheirLatestValueOrChange) {
    post(1, kUnitAirDoseRate, 0, {0.05, 0.30});
    post(2, kUnitAirDoseRate, 1, {0.20, 0.10});
    post(3, kUnitDrinkingWater, -1, {5, 7});
    post(4, kUnitAirDoseRate, 7, {9});     // a category that never ranks
    post(5, kUnitAirDoseRate, 0, {0.30});  // as high as post 1: the lower index first
    const auto indexes = [](const std::vector<MData*>& posts) {
        std::vector<int> out;
        for (const MData* post : posts)
            out.push_back(post->index);
        return out;
    };
    using V = KestrumViewer;
    EXPECT_EQ(indexes(viewer.rankedPosts(V::kRankByValue | V::kCategoryFirst)), (std::vector<int>{1, 5}));
    // Ascending order turns the values round but not the tie: posts 1 and 5 both stand at 0.30 and
    // still come by index.
    EXPECT_EQ(indexes(viewer.rankedPosts(V::kRankByValue | V::kCategoryFirst | V::kAscending)),
              (std::vector<int>{1, 5}));
    EXPECT_EQ(indexes(viewer.rankedPosts(V::kRankByValue | V::kCategoryFirst | (V::kCategoryFirst << 1))),
              (std::vector<int>{1, 5, 2}));
    // Ranked by change, post 3 has risen by 2 and post 2 has fallen by 0.10. Post 3 has no
    // category (-1) and comes in through kTapWater.
    EXPECT_EQ(indexes(viewer.rankedPosts(V::kRankByChange | V::kTapWater | V::kCategoryFirst << 1)),
              (std::vector<int>{3, 2}));
    // With no category bit set, no post is included.
    EXPECT_TRUE(viewer.rankedPosts(V::kRankByValue).empty());

    // The options come from the checks: only item 23 (category 1), ascending.
    folder.write("res\\c\\view18.lyt", "N_VIEW=16\n");
    viewer.checks = 0x10 | KestrumViewer::kCheckAscending;
    FCLSIConditionPanel& descending = option(20, 0);
    FCLSIConditionPanel& ascending = option(21, 1);
    FCLSIConditionPanel& outside = option(22, 0);
    option(23, 1);
    viewer.page = 18;
    viewer.selectPage(V::kRankingRequest | V::kScrollToView, -1, 0);
    EXPECT_EQ(shown()[0], 2);
    EXPECT_EQ(shown()[1], -1);
    // A click steps item 22 on, which adds category 0.
    outside.setCondition(1, false);
    viewer.clickRankingOption(22);
    // Item 22 added 0x20 to the 0x10 that was there for item 23.
    EXPECT_EQ(viewer.checks, 0x30u | KestrumViewer::kCheckAscending);
    // The selected order's check changes nothing; the other one turns the order and both checks.
    viewer.clickRankingOption(21);
    EXPECT_EQ(viewer.checks, 0x30u | KestrumViewer::kCheckAscending);
    viewer.clickRankingOption(20);
    EXPECT_EQ(viewer.checks, 0x30u);
    EXPECT_EQ(descending.condition(), 1);
    EXPECT_EQ(ascending.condition(), 0);
    // The click alone has filled the slots again, now from the highest value down: 0.30, 0.30,
    // 0.10.
    const std::vector<int> ranking = shown();
    EXPECT_EQ(std::vector<int>(ranking.begin(), ranking.begin() + 4), (std::vector<int>{1, 5, 2, -1}));
}

TEST_F(Views, APresetIsReadFromTheUsersCopyAndSavedWithTheMapsPosition) {
    for (int index = 0; index < 20; ++index)
        post(index, kUnitAirDoseRate, 0, {0.1});
    folder.write("res\\c\\view3.lyt", "POS=100,200\nN_VIEW=20\nVIEW0=7\nVIEW1=-1\nVIEW2=55\nVIEW15=4\nVIEW16=9\n");
    viewer.selectPage(KestrumViewer::kScrollToView, 3, 0);
    EXPECT_EQ(viewer.page, 3);
    // Of the listed views, -1 and 55 leave their slots empty, since no post 55 exists, and VIEW16
    // falls outside the 16 slots although N_VIEW says 20.
    std::vector<int> expected(16, -1);
    expected[0] = 7;
    expected[15] = 4;
    EXPECT_EQ(shown(), expected);

    viewer.slots[1].post = viewer.findPost(12);
    viewer.saveView(3);
    UxLyt saved(KestrumViewer::viewPath(3, true));
    saved.markModified(false);
    EXPECT_EQ(saved.textOr("POS"), "100,200");
    // The fallback of 0 differs from the expected numbers, so a key that was not written cannot
    // pass for a right one.
    EXPECT_EQ(saved.intOr("N_VIEW", 0), 16);
    EXPECT_EQ(saved.intOr("VIEW", 0, 1), 12);
    EXPECT_EQ(saved.intOr("VIEW", 0, 2), -1);

    // Another page without files keeps the current one; SHIFT takes the factory file over the user's.
    viewer.selectPage(KestrumViewer::kScrollToView, 4, 0);
    EXPECT_EQ(viewer.page, 3);
    viewer.page = 5;
    host.holdShift(true);
    viewer.selectPage(KestrumViewer::kScrollToView, 3, 0);
    // The factory file has -1 in this slot, while the copy saved above has 12.
    EXPECT_EQ(shown()[1], -1);

    // Without any file at the first view, the default table fills the slots.
    viewer.page = -1;
    viewer.selectPage(KestrumViewer::kScrollToView, 9, 0);
    EXPECT_EQ(viewer.page, 9);
    EXPECT_EQ(shown()[10], 0);
    EXPECT_EQ(shown()[5], 15);
}

}  // namespace

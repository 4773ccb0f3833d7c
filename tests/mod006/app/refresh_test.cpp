/*
 * Checks when the viewer fetches the pages of its posts, and how its settings survive loading and
 * saving. The fixture puts posts straight into the viewer, each with the address "page" and its
 * index, so the fetcher's list shows which were requested and in what order. Time comes from the
 * host's clock, which the tests set by hand. Fetches are started by the interval, by buttons, by
 * input or by putting a post in a slot.
 */
#include <gtest/gtest.h>

#include "lib/core/text/lyt.h"
#include "mod006/lib/screen/host_screen.h"
#include "mod006/viewer/app/kestrum_viewer.h"
#include "tests/mod006/app/viewer_fakes.h"
#include "tests/support/temp_folder.h"

namespace {

class Refresh : public testing::Test {
protected:
    Refresh() : current(folder.path()) {}

    // The default flag lets a post be fetched without being in a slot. Passing 0 makes it depend
    // on being shown.
    MData& post(int index, int group, std::uint32_t interval, std::uint32_t flags = MData::refreshHidden) {
        auto& made = viewer.posts[index];
        made = std::make_unique<MData>();
        made->setup(index, kUnitAirDoseRate, 0, UxTimeCore{std::uint64_t{0}}, 0, kRequestText, "p",
                    ("page" + std::to_string(index)).c_str(), nullptr, "p");
        made->group = group;
        made->refreshInterval = interval;
        made->flags = flags;
        return *made;
    }

    TempFolder folder;
    CurrentFolder current;
    RecordingHost host;
    PageFetcher fetcher;
    KestrumViewer viewer{host, fetcher};
};

TEST_F(Refresh, DuePostsAreFetchedOnceAPassAndAGroupWithOneRequest) {
    for (int index : {10, 11, 12})
        post(index, 3, 0x80);
    post(13, 0, 0);                  // never refreshed by the interval
    post(14, 0, 1000, 0).flags = 0;  // due, but neither shown nor always fetched
    MData& wrapped = post(15, 0, 0x150);
    // Unsigned subtraction survives the wrap: 0x100 - 0xFFFFFF00 is 0x200, which is past the
    // interval of 0x150.
    wrapped.lastFetchTick = 0xFFFFFF00;  // the tick count has wrapped since
    host.clock.now = 0x100;

    viewer.refreshDue();
    // One request serves group 3, made through its first post. Post 15 has group 0 and is fetched
    // by itself.
    EXPECT_EQ(fetcher.urls, (std::vector<std::string>{"page10", "page15"}));
    for (int index : {10, 11, 12, 15}) {
        EXPECT_EQ(viewer.findPost(index)->lastFetchTick, 0x100u) << index;
        // The mark that stops a second fetch within a pass must be cleared afterwards, or the next
        // pass would skip the post.
        EXPECT_FALSE(viewer.findPost(index)->hasFlag(MData::fetchedThisPass));
        EXPECT_TRUE(viewer.findPost(index)->hasFolder());
    }
    EXPECT_EQ(viewer.fetchStamp, 0x100);

    // Within the interval nothing is due.
    fetcher.urls.clear();
    // Only 0x10 has passed since the fetch, less than either interval.
    host.clock.now += 0x10;
    viewer.refreshDue();
    EXPECT_TRUE(fetcher.urls.empty());
}

TEST_F(Refresh, ButtonsFetchTheShownPostsAndASingleRefreshFetchesEveryTime) {
    MData& shown = post(20, 0, 0, 0);
    post(21, 0, 0, 0);
    viewer.slots[3].post = &shown;
    viewer.slots[3].layer = 41;
    viewer.refreshShown();
    EXPECT_EQ(fetcher.urls, (std::vector<std::string>{"page20"}));
    // A notice is shown during the fetch and removed after it; the position depends on the button.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show 135 334 20,26", "remove 135"}));

    fetcher.urls.clear();
    viewer.refreshAlone(&shown);
    // The second call fetches again at once, although the clock has not moved.
    viewer.refreshAlone(&shown);
    EXPECT_EQ(fetcher.urls.size(), 2u);

    // With SHIFT the buttons refresh only the post of the update status, and there is none.
    fetcher.urls.clear();
    host.holdShift(true);
    viewer.refreshAll();
    viewer.refreshShown();
    EXPECT_TRUE(fetcher.urls.empty());
    // Post 99 is the one for the update status, so the same button now has something to fetch.
    post(99, 0, 0);
    viewer.refreshAll();
    EXPECT_EQ(fetcher.urls, (std::vector<std::string>{"page99"}));
    EXPECT_EQ(host.calls.back(), "remove 135");
    EXPECT_EQ(host.calls[host.calls.size() - 2], "show 135 334 671,496");
}

TEST_F(Refresh, APostPutInASlotForTheFirstTimeIsFetchedAndInputOfOtherKindsPressesNoButton) {
    MData& fresh = post(30, 0, 0, 0);
    viewer.assignPost(1, viewer.slots[2], &fresh);
    EXPECT_EQ(fetcher.urls, (std::vector<std::string>{"page30"}));
    EXPECT_EQ(viewer.slots[2].post, &fresh);
    // A null post empties the slot.
    viewer.assignPost(1, viewer.slots[2], nullptr);
    EXPECT_EQ(viewer.slots[2].post, nullptr);

    // A sound's note, an engine's command and a drop carry an item's id below their class; none is a press.
    MData& shown = post(31, 0, 0);
    const int reloadAll = ItemId::of(122, 10);
    for (const int notice : {WaitResult::kSoundRecord, WaitResult::kCommand, WaitResult::kDropped})
        viewer.handleInput(notice + reloadAll);
    EXPECT_EQ(fetcher.urls.size(), 1u);
    viewer.handleInput(reloadAll);
    EXPECT_EQ(fetcher.urls.back(), "page31");
    EXPECT_TRUE(shown.hasFolder());
}

TEST_F(Refresh, SettingsKeepThePageOfAPresetOrRankingAndTheFilesOtherEntries) {
    struct Case {
        const char* text;
        int page;
        std::uint32_t checks;
    };
    // Page 19 is the highest one accepted; 20 and negative numbers give the default, 5.
    const Case cases[] = {
        {"", 5, 32}, {"page=12\n", 12, 32}, {"page=-3\nchecks=7\n", 5, 7}, {"page=20\n", 5, 32}, {"page=19\n", 19, 32},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text);
        folder.write("userdata\\Kestrum.settings", entry.text);
        // The same viewer loads each file in turn, so a missing entry must restore its default:
        // checks goes from 7 back to 32.
        viewer.loadSettings();
        EXPECT_EQ(viewer.page, entry.page);
        EXPECT_EQ(viewer.checks, entry.checks);
    }

    folder.write("userdata\\Kestrum.settings", "consumerSecret=abc\npage=2\n");
    viewer.readAddresses();
    EXPECT_EQ(viewer.fetchSettings.consumerSecret, "abc");
    viewer.page = 7;
    // Saving replaces the page but must keep entries it does not manage, such as the key read
    // above.
    viewer.saveSettings();
    UxLyt saved(KestrumViewer::kSettingsFile);
    saved.markModified(false);
    EXPECT_EQ(saved.intOr("page", -1), 7);
    // This file was not loaded for its checks, so the 32 comes from the last case above.
    EXPECT_EQ(saved.intOr("checks", -1), 32);
    EXPECT_EQ(saved.textOr("consumerSecret"), "abc");
}

}  // namespace

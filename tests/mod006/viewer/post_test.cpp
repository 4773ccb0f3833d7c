/*
 * Checks how a post stores its readings as text, reads them back, and derives peaks, changes, dose
 * levels and status from them. FixedViewer supplies the clock, language and redraw log, so the
 * results do not depend on the day of the run. Text goes out through writeText and comes back
 * through readText, which applies the retention rule; addReading alone keeps old and off-mark
 * readings. Tests of stored text therefore choose times relative to the fixed noon of 2011-04-20.
 */
#include "mod006/viewer/data/post.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/mod006/viewer/post_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes times with the program's own toString, so the expected text follows whatever form that
// gives.
std::string stamp(int year, int month, int day, int hour, int minute, int second = 0) {
    FCString text;
    timeOf(year, month, day, hour, minute, second).toString(text);
    return std::string(text.view());
}

TEST(PostStore, WritesValuesInFixedPointAndEndsWithALineBreak) {
    MData post;
    FCString empty;
    // A post with nothing in it still writes its empty picture line and a count of 0.
    post.writeText(empty);
    EXPECT_EQ(empty, "\n0\n");

    post.imagePath = "userdata\\post\\5\\data.jpg";
    // 0.000001 would turn into an exponent form under a general number format, and 12 must not
    // gain trailing zeros.
    const double values[] = {0.5, 12, 0.000001, -3.25, 0};
    for (int minute = 0; minute < 5; ++minute)
        post.addReading(timeOf(2011, 4, 20, 10, minute * 10), values[minute]);
    FCString text;
    post.writeText(text);
    EXPECT_EQ(text, "userdata\\post\\5\\data.jpg\n5\n" + stamp(2011, 4, 20, 10, 0) + ",0.5\n" +
                        stamp(2011, 4, 20, 10, 10) + ",12\n" + stamp(2011, 4, 20, 10, 20) + ",0.000001\n" +
                        stamp(2011, 4, 20, 10, 30) + ",-3.25\n" + stamp(2011, 4, 20, 10, 40) + ",0\n");
}

TEST(PostStore, ReadsBackWhatTheRetentionRuleKeeps) {
    FixedViewer viewer;
    MData source;
    source.imagePath = "a.jpg";
    source.addReading(timeOf(2011, 4, 20, 11, 50), 0.125);
    source.addReading(timeOf(2011, 4, 7, 0, 0), 0.25);     // 13 days before now: kept
    source.addReading(timeOf(2011, 4, 6, 11, 50), 0.5);    // older than 14 days
    source.addReading(timeOf(2011, 4, 20, 11, 55), 0.75);  // off the 10-minute marks
    source.addReading(timeOf(2011, 4, 20, 11, 40, 1), 1);  // a second past one
    source.addReading(timeOf(2011, 4, 20, 12, 0), 2);      // not earlier than now
    source.addReading(timeOf(2011, 4, 20, 11, 30), -1);    // not above 0
    FCString text;
    // All seven readings are written; the selection happens only when they are read.
    source.writeText(text);

    MData post;
    post.readText(text, viewer);
    EXPECT_EQ(post.imagePath, "a.jpg");
    EXPECT_THAT(written(post), ElementsAre("2011-04-07 00:00=0.25", "2011-04-20 11:50=0.125"));
    EXPECT_EQ(post.maxValue, 0.25);
    // The minimum is 0 although the smallest kept reading is 0.125, because the bounds include 0
    // from the start.
    EXPECT_EQ(post.minValue, 0);
}

TEST(PostStore, TakesCrLfAsOneLineEndAndStopsAtTheEndOfTheText) {
    FixedViewer viewer;
    MData post;
    post.readText(FCString("pic\r\n2\r\n" + stamp(2011, 4, 20, 10, 0) + ",0.5\r\n" + stamp(2011, 4, 20, 10, 10) +
                           ",0.25\r\n\r\n"),
                  viewer);
    EXPECT_EQ(post.imagePath, "pic");
    EXPECT_THAT(written(post), ElementsAre("2011-04-20 10:00=0.5", "2011-04-20 10:10=0.25"));

    // The count promises far more lines than there are, so reading has to end with the text. The
    // single reading left also shows that readText replaces the earlier contents.
    post.readText(FCString("\n999999999\n" + stamp(2011, 4, 20, 10, 0) + ",0.5"), viewer);
    EXPECT_THAT(written(post), ElementsAre("2011-04-20 10:00=0.5"));
    post.readText(FCString(), viewer);
    EXPECT_THAT(written(post), IsEmpty());
}

TEST(PostStore, DropsTheFirstWeeksOfPost152AndKeepsTheLaterReadingOfOneTime) {
    FixedViewer viewer;
    MData post;
    post.index = 152;
    // All three times are within the 14 days, so only the rule for index 152 can drop the one at
    // 04-12 00:00. Ten minutes later is already kept, and of the two readings at 00:10 the value 3
    // replaces 2.
    post.readText(FCString("\n3\n" + stamp(2011, 4, 12, 0, 0) + ",1\n" + stamp(2011, 4, 12, 0, 10) + ",2\n" +
                           stamp(2011, 4, 12, 0, 10) + ",3\n"),
                  viewer);
    EXPECT_THAT(written(post), ElementsAre("2011-04-12 00:10=3"));
}

TEST(Post, AnswersItsNewestPeakAndChange) {
    // The newest reading is 0.25 and the change is 0.25 - 0.125 = 0.125. Kinds 1, 4 and 6 divide
    // the value by 1000 and multiply the change by 1000; kind 7 does the reverse. Kinds 0 and 5
    // give 0, and kind 9 passes both through, but all three answer false.
    const struct {
        int unitKind;
        bool ranks;
        double value;
        double change;
    } cases[] = {
        {1, true, 0.00025, 0.125 * 1000}, {4, true, 0.00025, 125}, {6, true, 0.00025, 125},
        {7, true, 250, 0.000125},         {0, false, 0, 0},        {5, false, 0, 0},
        {9, false, 0.25, 0.125},
    };
    for (const auto& c : cases) {
        MData post;
        post.unitKind = c.unitKind;
        post.addReading(timeOf(2011, 4, 20, 10, 0), 0.25);
        post.addReading(timeOf(2011, 4, 20, 10, 10), 0.125);
        post.addReading(timeOf(2011, 4, 20, 10, 20), 0.25);
        // Starting from -1 shows that the results are written even where the answer is false.
        double value = -1, change = -1;
        EXPECT_EQ(post.latestValue(value), c.ranks) << c.unitKind;
        EXPECT_DOUBLE_EQ(value, c.value) << c.unitKind;
        EXPECT_EQ(post.latestChange(change), c.ranks) << c.unitKind;
        EXPECT_DOUBLE_EQ(change, c.change) << c.unitKind;

        Reading peak;
        ASSERT_TRUE(post.peakReading(peak));
        // 10:00 and 10:20 share the peak of 0.25, and the later one is reported.
        EXPECT_EQ(written(peak.time, peak.value), "2011-04-20 10:20=0.25");
    }

    MData single;
    single.unitKind = 1;
    single.addReading(timeOf(2011, 4, 20, 10, 0), 0.003);
    double change = 0;
    EXPECT_TRUE(single.latestChange(change));
    // With one reading the change counts from 0: 0.003 * 1000 = 3.
    EXPECT_DOUBLE_EQ(change, 3);

    MData none;
    double untouched = 7;
    Reading reading;
    UxTimeCore time{std::uint64_t{0}};
    // Without readings, unlike with an unranked kind, the out parameters keep what they held.
    EXPECT_FALSE(none.latestValue(untouched) || none.latestChange(untouched) || none.peakReading(reading) ||
                 none.latestReading(reading) || none.lastReadingTime(time));
    EXPECT_EQ(untouched, 7);
}

TEST(Post, DropsValuesThatAreNotFiniteAndWidensItsBounds) {
    MData post;
    post.addReading(timeOf(2011, 4, 20, 10, 0), std::numeric_limits<double>::infinity());
    post.addReading(timeOf(2011, 4, 20, 10, 10), std::nan(""));
    EXPECT_TRUE(post.readings.empty());
    post.addReading(timeOf(2011, 4, 20, 10, 0), 3);
    post.addReading(timeOf(2011, 4, 20, 10, 10), -2);
    // 1 lies between the bounds, so neither of them moves.
    post.addReading(timeOf(2011, 4, 20, 10, 20), 1);
    EXPECT_EQ(post.maxValue, 3);
    EXPECT_EQ(post.minValue, -2);
}

TEST(Post, JudgesTheAnnualDose) {
    // Kinds 1 and 6 multiply by 8.76 for a year (0.274 gives 2.40024), and kind 4 by 0.5475 (1096
    // gives 600.06). Kind 0 is compared as it is, and its cases show that a value equal to a limit
    // already reaches that level.
    const struct {
        int unitKind;
        double value;
        int level;
    } cases[] = {
        {1, 0.27, 0},   // 2.3652 a year
        {1, 0.274, 1},  // 2.40024
        {6, 22.9, 2},   // 200.6
        {4, 1096, 3},   // 600.06
        {4, 1095, 2},   // 599.5125
        {0, 2.4, 1},   {0, 600, 3},
    };
    MData post;
    post.level1 = 2.4;
    post.level2 = 200;
    post.level3 = 600;
    for (const auto& c : cases) {
        post.unitKind = c.unitKind;
        EXPECT_EQ(post.levelOf(c.value), c.level) << c.unitKind << " " << c.value;
    }
}

TEST(Post, AppliesTheStatusCodedInTheSeconds) {
    FixedViewer viewer;
    MData& post = viewer.post(5);
    post.addReading(timeOf(2011, 4, 20, 10, 5), 1);  // off the marks: a prune drops it
    post.addReading(timeOf(2011, 4, 20, 10, 0), 1);

    // Second 5 codes no status, so neither the flags nor the display change.
    post.applyStatus("", timeOf(2011, 4, 1, 0, 0, 5), viewer);
    EXPECT_EQ(post.flags, 0u);
    EXPECT_THAT(viewer.redrawn, IsEmpty());

    // Second 1 stops and closes the post and prunes it at once, which removes the reading at
    // 10:05.
    post.applyStatus("", timeOf(2011, 4, 1, 0, 0, 1), viewer);
    EXPECT_TRUE(post.hasFlag(MData::stopped) && post.hasFlag(MData::closed) && post.hasFlag(MData::pruned));
    EXPECT_THAT(written(post), ElementsAre("2011-04-20 10:00=1"));

    // Second 0 keeps the post stopped but takes back the closing, so a later status can undo part
    // of an earlier one.
    post.applyStatus("", timeOf(2011, 4, 1, 0, 0, 0), viewer);
    EXPECT_TRUE(post.hasFlag(MData::stopped));
    EXPECT_FALSE(post.hasFlag(MData::closed));

    // The text holds a backslash followed by n, which becomes a real line break. An empty text
    // with second 2 falls back to a standard one in the viewer's language.
    post.applyStatus("点検中\\n再開は未定", timeOf(2011, 4, 1, 0, 0, 2), viewer);
    EXPECT_EQ(post.statusText, "点検中\n再開は未定");
    post.applyStatus("", timeOf(2011, 4, 1, 0, 0, 2), viewer);
    EXPECT_EQ(post.statusText, "更新停止中");
    viewer.english = true;
    post.applyStatus("", timeOf(2011, 4, 1, 0, 0, 2), viewer);
    EXPECT_EQ(post.statusText, "Update Stopped");

    // A status time equal to the post's start time clears the text and all flags.
    post.applyStatus("", post.startTime, viewer);
    EXPECT_TRUE(post.statusText.empty());
    EXPECT_EQ(post.flags, 0u);
    // One redraw for each of the six calls that applied something; the first call added none.
    EXPECT_THAT(viewer.redrawn, ElementsAre(5, 5, 5, 5, 5, 5));
}

TEST(Post, SetsUpFromItsDefinition) {
    MData post;
    post.flags = MData::closed;
    post.addReading(timeOf(2011, 4, 20, 10, 0), 1);
    // Setting up again resets the flags and category and builds the picture path from index 42,
    // but the readings already held survive.
    post.setup(42, 1, 10, timeOf(2011, 3, 27, 7), 20, kRequestPicture, "名", "http://a/b?c", nullptr, "Name");
    EXPECT_EQ(post.pageUrl, "http://a/b?c");
    EXPECT_EQ(post.imagePath, "userdata\\post\\42\\data.jpg");
    EXPECT_EQ(post.flags, 0u);
    EXPECT_EQ(post.category, -1);
    EXPECT_EQ(post.readings.size(), 1u);
}

TEST(Link, TakesItsEightFields) {
    // Commas separate the fields; the third becomes the key and the seventh the address.
    const LData link(FCString("1,2,30,4,5,六,http://x/,八"));
    EXPECT_EQ(std::tie(link.first, link.second, link.key, link.fourth, link.fifth), std::make_tuple(1, 2, 30, 4, 5));
    EXPECT_EQ(link.sixth, "六");
    EXPECT_EQ(link.eighth, "八");
    EXPECT_EQ(link.address, "http://x/");
}

}  // namespace

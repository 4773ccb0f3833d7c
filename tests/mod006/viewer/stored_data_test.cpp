/*
 * Checks loading of saved readings from the older single file and from the folder kept for each
 * post. readLegacyData parses the older text into posts that already exist and returns those it
 * met; loadStoredData chooses the source and writes imported posts to their folders. The file
 * tests work on relative paths, so the temporary folder has to be current before anything is
 * loaded or saved.
 */
#include "mod006/viewer/data/stored_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/mod006/viewer/post_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string stamp(int year, int month, int day, int hour, int minute) {
    FCString text;
    timeOf(year, month, day, hour, minute).toString(text);
    return std::string(text.view());
}

TEST(LegacyData, ReadsPicturePathsAndReadingsOfThePostsThatExist) {
    FixedViewer viewer;
    MData& first = viewer.post(0);
    MData& third = viewer.post(2);
    // The leading 1 announces picture paths, and 3 is the number of posts. After the three paths,
    // each post has a count and that many lines. Post 1 does not exist, yet its path and its
    // reading must be read past to reach post 2. There the blank line counts as one of the three
    // and becomes an empty reading, and the later value at 12:20 wins.
    const std::string text =
        "1\r\n3\r\nzero.jpg\r\none.jpg\r\n  two.jpg\r\n"
        "2\r\n" +
        stamp(2011, 4, 1, 12, 5) + ",0.5\r\n" + stamp(2011, 4, 1, 12, 10) +
        ",0.25,x\r\n"
        "1\r\n" +
        stamp(2011, 4, 1, 12, 10) +
        ",9\r\n"
        "3\r\n\r\n" +
        stamp(2011, 4, 1, 12, 20) + ",0.5\r\n" + stamp(2011, 4, 1, 12, 20) + ",0.75\r\n";
    const std::vector<MData*> named = readLegacyData(FCString(text), viewer.posts);
    EXPECT_THAT(named, ElementsAre(&first, &third));
    EXPECT_EQ(first.imagePath, "zero.jpg");
    EXPECT_EQ(third.imagePath, "two.jpg");
    EXPECT_THAT(written(first), ElementsAre("2011-04-01 12:10=0.25"));
    EXPECT_THAT(written(third), ElementsAre("1601-01-01 00:00=0", "2011-04-01 12:20=0.75"));
    EXPECT_EQ(third.maxValue, 0.75);
}

TEST(LegacyData, WithoutPicturePathsReadsCountsRightAfterThePostCount) {
    FixedViewer viewer;
    MData& post = viewer.post(1);
    // The leading 0 means no paths follow, so after the 2 come the counts: 0 for post 0 and 1 for
    // post 1.
    const std::string text = "0\n2\n0\n1\n" + stamp(2011, 4, 1, 12, 0) + ",0.5\n";
    readLegacyData(FCString(text), viewer.posts);
    EXPECT_THAT(written(post), ElementsAre("2011-04-01 12:00=0.5"));
    // A count far beyond the text must end the reading, not run on.
    EXPECT_TRUE(readLegacyData(FCString("1\n999999999\n"), viewer.posts).empty());
}

TEST(StoredData, ImportsTheOlderFileOnceAndSavesEveryImportedPost) {
    TempFolder folder;
    CurrentFolder current(folder.path());
    FixedViewer viewer;
    viewer.post(0);
    viewer.post(1);
    folder.write("userdata\\radMp.dat",
                 "0\n2\n1\n" + stamp(2011, 4, 19, 12, 0) + ",0.5\n1\n" + stamp(2011, 4, 19, 12, 10) + ",0.25\n");
    loadStoredData(viewer.posts, viewer);
    EXPECT_EQ(folder.read("userdata\\post\\0\\data.dat"), "\n1\n" + stamp(2011, 4, 19, 12, 0) + ",0.5\n");
    EXPECT_EQ(folder.read("userdata\\post\\1\\data.dat"), "\n1\n" + stamp(2011, 4, 19, 12, 10) + ",0.25\n");

    // From now on the folder store is read, and the older file no more.
    FixedViewer restarted;
    restarted.post(0);
    restarted.post(1);
    // The value 7 would show up in post 0 if the older file were imported again.
    folder.write("userdata\\radMp.dat", "0\n2\n1\n" + stamp(2011, 4, 19, 13, 0) + ",7\n");
    loadStoredData(restarted.posts, restarted);
    EXPECT_THAT(written(*restarted.posts[0]), ElementsAre("2011-04-19 12:00=0.5"));
    EXPECT_THAT(written(*restarted.posts[1]), ElementsAre("2011-04-19 12:10=0.25"));
}

TEST(StoredData, LeavesPostsWithoutAFolderEmpty) {
    TempFolder folder;
    CurrentFolder current(folder.path());
    FixedViewer viewer;
    MData& saved = viewer.post(3);
    saved.addReading(timeOf(2011, 4, 19, 12, 0), 0.5);
    saved.save();
    // Emptied in memory, so the reading found later can only come from the disk.
    saved.readings.clear();
    MData& other = viewer.post(4);
    loadStoredData(viewer.posts, viewer);
    EXPECT_THAT(written(saved), ElementsAre("2011-04-19 12:00=0.5"));
    EXPECT_THAT(written(other), IsEmpty());
    // Loading must not create a folder for a post that has nothing saved.
    EXPECT_FALSE(other.hasFolder());
}

}  // namespace

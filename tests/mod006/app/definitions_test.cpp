/*
 * Checks how the viewer builds its posts and links from text files in a temporary folder. Each
 * test writes its files first and then calls the loaders, which find them by paths relative to the
 * current folder. One test reads a full factory file together with a user's file, the other falls
 * back to the built-in posts and the settings.
 */
#include <gtest/gtest.h>

#include "tests/mod006/app/viewer_fakes.h"
#include "tests/support/temp_folder.h"

namespace {

class Definitions : public testing::Test {
protected:
    Definitions() : current(folder.path()) {}

    // Declaration order matters: current is built from folder and viewer from host and fetcher,
    // and they are destroyed in reverse.
    TempFolder folder;
    CurrentFolder current;
    RecordingHost host;
    PageFetcher fetcher;
    KestrumViewer viewer{host, fetcher};
};

TEST_F(Definitions, PostsAndLinksComeFromTheFactoryFileAndTheUsersMapLinks) {
    folder.write(
        "res\\c\\mp.lyt",
        "MP0=0, 4, 2011-4-1-9-0-0, 100, 200, 600000, 1.5, 2.5, 3.5, 0x81, 2, 7, 1, 水道, http://a/, , Tap, water, "
        "Tokyo\n"
        "MP3=\n"
        "MP15=15,1,2011-3-27-7-0-0,1,2,0,0,0,0,0,-1,0,10,写真,http://b/,http://c/,Photo\n"
        "MP16=16,1,,0,0,0,0,0,0,0,0,0,0,beyond,u,,e\n"
        "MP14=0,1,,0,0,0,0,0,0,0,0,0,0,second of its index,u,,e\n"
        "N_LKCMD=2\nLKCMD0=3,0,31,10,20,ヘルプ,http://link/,help\nLKCMD1=4,0,31,0,0,again,x,y\n"
        "N_LK=1\nLK0=0,1,5,300,400,地図,http://map/,map\n");
    folder.write("userdata\\link.lyt", "N_LK=0\n");
    viewer.loadPostDefinitions();

    // Of five entries two remain: the empty one and index 16 are dropped, and MP14 repeats index
    // 0, which the first entry keeps.
    ASSERT_EQ(viewer.posts.size(), 2u);
    const MData& water = *viewer.findPost(0);
    EXPECT_EQ(water.unitKind, 4);
    EXPECT_EQ(water.startTime.fields().month, 4);
    EXPECT_EQ(water.mapX, 100);
    EXPECT_EQ(water.refreshInterval, 600000u);
    EXPECT_DOUBLE_EQ(water.level3, 3.5);
    EXPECT_EQ(water.flags, 0x81u);
    EXPECT_EQ(water.category, 2);
    EXPECT_EQ(water.group, 7);
    EXPECT_EQ(water.requestKind, kRequestUtf8);
    EXPECT_EQ(water.name, "水道");
    EXPECT_EQ(water.pageUrl, "http://a/") << "an empty page address is the fetched one";
    // The last field takes the rest of the line, so its commas do not split it.
    EXPECT_EQ(water.nameEn, "Tap, water, Tokyo");
    EXPECT_EQ(viewer.findPost(15)->name, "写真");
    EXPECT_EQ(viewer.findPost(15)->pageUrl, "http://c/");

    ASSERT_EQ(viewer.commandLinks.size(), 1u);
    const LData& help = *viewer.commandLinks.at(31);
    // Links are keyed by their third field. Both entries have 31 and the first one stays.
    EXPECT_EQ(help.first, 3);
    EXPECT_EQ(help.sixth, "ヘルプ");
    EXPECT_EQ(help.address, "http://link/");
    EXPECT_EQ(help.eighth, "help");
    EXPECT_TRUE(viewer.mapLinks.empty()) << "the user's file replaces the factory's map links";
}

TEST_F(Definitions, WithoutAFactoryFileTheBuiltInPostsTakeTheirAddressesFromTheSettings) {
    folder.write("userdata\\Kestrum.settings", "builtInUrl8=http://group/\nbuiltInPage3=http://photo/\n");
    // The addresses must be read first, since the built-in posts take them over when they are
    // made.
    viewer.readAddresses();
    viewer.loadPostDefinitions();
    ASSERT_EQ(viewer.posts.size(), 16u);
    EXPECT_EQ(viewer.findPost(8)->url, "http://group/");
    EXPECT_EQ(viewer.findPost(8)->group, 8);
    EXPECT_EQ(viewer.findPost(3)->requestKind, kRequestPicture);
    EXPECT_EQ(viewer.findPost(3)->pageUrl, "http://photo/");
    EXPECT_EQ(viewer.findPost(14)->name, "栃木県小山庁舎・小山市犬塚3-1-1");
    EXPECT_EQ(viewer.findPost(0)->refreshInterval, 600000u);
    EXPECT_TRUE(viewer.mapLinks.empty());
}

}  // namespace

/*
 * Checks what the editor's configuration keeps in derare.configuration and how the project history
 * becomes menu items. The configuration tests load again after each change, so the expected values
 * must have come through the file.
 */
#include "editor/app/configuration_file.h"
#include "editor/app/project_history.h"
#include "lib/core/text/lyt.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Configuration, AFirstStartWritesTheNumbersOnly) {
    const TempFolder folder;
    EXPECT_EQ(loadConfiguration(folder.path()), EditorConfiguration());
    EXPECT_THAT(folder.read("derare.configuration"), HasSubstr("default.draw.drawTime"));
    EXPECT_THAT(folder.read("derare.configuration"), Not(HasSubstr("color")));
    EXPECT_EQ(loadConfiguration(folder.path()), EditorConfiguration());
}

TEST(Configuration, ImportsTheOldIniFileOnce) {
    const TempFolder folder;
    folder.write("quillet_ide.ini",
                 "[system]\r\nsx = 10\r\nhx=50\r\nhw=-20\r\nproject00=C:\\a.wks\r\nproject01=C:\\表.wks\r\n"
                 "project05=C:\\a.wks\r\n[color]\r\nbg.onCursor=0x102030\r\nbg.tab=0xFF0000, 255\r\n");
    loadConfiguration(folder.path());
    // The second load must still give 10 for sx, not 99, because the first one has already stored
    // the imported values in derare.configuration.
    folder.write("quillet_ide.ini", "[system]\r\nsx=99\r\n");

    const EditorConfiguration configuration = loadConfiguration(folder.path());
    EXPECT_EQ(configuration.windowPosition.x, 10);
    // hx=50 with hw=-20 spans 50 back to 30, so the edges are put in order.
    EXPECT_EQ(configuration.helpPaneRect, FCRect(30, 0, 50, 200));
    EXPECT_THAT(configuration.recentProjects, ElementsAre("C:\\表.wks", "C:\\a.wks"));
    EXPECT_EQ(configuration.colours.cursorBack, RGB(0x10, 0x20, 0x30));
    // The ini gives colours as 0xRRGGBB, so decimal 255 is blue. resize fills the other 14 tabs
    // with 0, black.
    std::vector<COLORREF> tabs{RGB(255, 0, 0), RGB(0, 0, 255)};
    tabs.resize(16);
    EXPECT_EQ(configuration.colours.tabBacks, tabs);
}

TEST(Configuration, SavingDropsOldHistoryAndKeepsTheUsersKeys) {
    const TempFolder folder;
    folder.write("derare.configuration", "system.project00=C:\\a.wks\r\nsystem.hw=320\r\ndefault.clip.execTime=7\r\n");
    // The empty rect must leave the stored hw=320 alone, while project00 goes because the saved
    // history is empty.
    saveConfiguration(folder.path(), {.helpPaneRect = {}});

    const EditorConfiguration configuration = loadConfiguration(folder.path());
    EXPECT_TRUE(configuration.recentProjects.empty());
    EXPECT_EQ(configuration.helpPaneRect.width(), 320);
    EXPECT_EQ(configuration.defaultTimes.clip, 7);
}

TEST(ProjectHistory, KeepsSixteenAndGivesTheNewestTenAKey) {
    ProjectHistory history;
    for (int number = 0; number < 17; ++number)
        addProjectHistory(history, FCString::format("C:\\%d.wks", number));
    // Of 0 to 16 only 1 to 16 are left. Adding 5 again moves it to the front, and the next path
    // pushes out 1, so 2 ends up last.
    addProjectHistory(history, "C:\\5.wks");
    addProjectHistory(history, "C:\\100%s&.wks");

    const MenuItems items = historyMenuItems(history, 40007);
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[0].text, "(&0) C:\\100%s&&.wks");
    EXPECT_EQ(items[1].text, "(&1) C:\\5.wks");
    EXPECT_EQ(items[10].text, "C:\\8.wks");
    EXPECT_EQ(items[15].text, "C:\\2.wks");
    EXPECT_EQ(items[15].id, 40022);
}

}  // namespace

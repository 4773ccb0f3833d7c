/*
 * Runs the dialogs that collect the resources a project uses and reads the list or log that each
 * leaves on disk. The fixture's scenes use music 1, picture 300 and music 2, and the scene with
 * music 2 is excluded from release mode 1, which is in focus.
 */
#include "editor/chart/resource_dialogs.h"

#include "tests/editor/support/test_editor.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

class ResourceDialogs : public testing::Test {
protected:
    ResourceDialogs() {
        editor.addScene("scene", {UxQuilletEditData(CMD_PLAYMUSIC, -1, "1"), UxQuilletEditData(CMD_DRAW, -1, "300")});
        editor.addScene("extra", {UxQuilletEditData(CMD_PLAYMUSIC, -1, "2")}).setReleaseExcluded(1, true);
        editor.project().settings().setReleaseFocus(1);
    }

    TestEditor editor;
    ScriptedBoxes boxes;
};

TEST_F(ResourceDialogs, TheReleaseTakesTheChosenKindsOfTheModeInFocus) {
    driveDialog([&] { openReleaseDialog(editor); },
                [&](DrivenDialog& dialog) {
                    dialog.ok();
                    dialog.tick(1085, false);
                    EXPECT_TRUE(dialog.isItemDisabled(1088));
                    dialog.tick(1079, false);
                    dialog.type(1270, editor.folder.makeFolder("out"));
                    dialog.ok();
                    EXPECT_FALSE(dialog.isOpen());
                });
    // Music 1 appears as m01.ogg. Music 2 is missing because its scene is excluded, and picture
    // 300 because boxes were unticked.
    EXPECT_EQ(editor.folder.read("out\\NotExistSrcList.txt"), "res\\s\\m\\m01.ogg\n");
}

TEST_F(ResourceDialogs, TheCheckWritesIntoTheProjectFolderAndStaysOpen) {
    driveDialog([&] { openResourceCheckDialog(editor); },
                [&](DrivenDialog& dialog) {
                    dialog.askHelp(IDOK);
                    EXPECT_EQ(dialog.text(1455), "チェックを開始します。");
                    dialog.ok();
                    // Unlike the release dialog, this one must stay open after a successful OK.
                    EXPECT_TRUE(dialog.isOpen());
                });
    EXPECT_TRUE(editor.folder.exists("NotExistResourceList.txt"));
}

TEST_F(ResourceDialogs, TheSourceSearchNeedsAllThreeFolders) {
    editor.folder.write("src\\a.cpp", "s.say(1);");
    driveDialog([&] { openCppResourceDialog(editor); },
                [&](DrivenDialog& dialog) {
                    // Each pass presses OK while at least one folder is still empty, so the first
                    // three must be refused, or there would be no dialog left to type into. The
                    // fourth OK has all of them: 1271 names the output folder, and the other two
                    // name src.
                    for (const int item : {1270, 1272, 1271}) {
                        dialog.ok();
                        dialog.type(item, editor.folder.path(item == 1271 ? "out" : "src"));
                    }
                    dialog.ok();
                });
    EXPECT_TRUE(editor.folder.exists("out\\reslog.txt"));
}

}  // namespace

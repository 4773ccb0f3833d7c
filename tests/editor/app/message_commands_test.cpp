/*
 * Runs the menu commands that number, list, check and rescue messages, each test on a new project
 * with one scene of two equal messages. The fixture writes the scene's staging file straight to
 * disk, so the commands meet a stored scene and not an open view. In the first test the order
 * counts: the numbers are given before the report, the list and the screenplays are made from
 * them.
 */
#include "editor/model/commands/message_line.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/staging_file.h"
#include "tests/editor/app/main_window.h"

namespace {

using testing::HasSubstr;

enum Command { Number = 40189, Screenplays = 40191, Info = 40194, Check = 40394, Output = 40471, Rescue = 40476 };

class MessageCommands : public MainWindow {
protected:
    MessageCommands() {
        createProject();
        EXPECT_TRUE(project().definitions().characters.addCharacter({3, "taro", "太郎"}));
        UxChartNode& group = *editor->nodeTree().addNodeItem(project().chart().root(), "group", {});
        editor->nodeTree().addNodeItem(group, "表通り", {});
        LineList lines(2);
        MessageLine message;
        message.characterId = 3;
        message.speakerName = "太郎";
        message.message = "こんにちは";
        for (UxQuilletEditData& line : lines)
            message.write(line);
        saveStagingFile(project().paths().getScenarioFilePath(ScenarioFile::Staging, "表通り").c_str(), lines, 0);
    }

    RecordedLaunches launches;
};

TEST_F(MessageCommands, NumberedMessagesReachTheReportTheListAndTheScreenplays) {
    drive(Number, [](DrivenDialog& dialog) {
        dialog.click(1611);
        dialog.click(1585);
        saveScreenshot(dialog.hwnd, "help");
        dialog.click(1607);
        dialog.ok();
    });
    drive(Info, [](DrivenDialog& dialog) {
        EXPECT_THAT(dialog.text(1455).c_str(), HasSubstr("000002 : 000000   [ 太郎 ]"));
    });
    drive(Output, [&](DrivenDialog& dialog) {
        dialog.ok();
        EXPECT_TRUE(dialog.isOpen());
        dialog.type(1270, folder.path("list.txt"));
        dialog.tick(1078);
        dialog.type(1271, 2);
        dialog.ok();
    });
    // With 2 typed into item 1271, the heading is followed directly by a single row, the one for
    // message 2; message 1 is left out.
    EXPECT_THAT(folder.read("list.txt"), testing::EndsWith("メッセージ\n1\t表通り\t2\t太郎.こんにちは\n"));

    boxes.answers = {IDYES};
    drive(Screenplays, [](DrivenDialog& dialog) {
        for (const int item : {1611, 1596, 1052})
            dialog.click(item);
        saveScreenshot(dialog.hwnd, "html");
        dialog.ok();
    });
    EXPECT_TRUE(folder.exists("作品表\\resource\\シナリオ\\2.screenplay\\003\\表通り.screenplay.html"));
}

TEST_F(MessageCommands, AFindingOpensItsScene) {
    drive(Check, [](DrivenDialog& dialog) { dialog.ok(); });
    DrivenDialog window(editor->messageIdWindow().hwnd);
    // Nothing has numbered the messages in this test, so both lines of the fixture count as
    // undefined.
    EXPECT_EQ(window.text(1607), "ID未定義 (2)");
    EXPECT_FALSE(window.isItemEnabled(1596));
    window.click(1607);
    checkLayout(window.hwnd);
    // Checks again while the window is open; the same window must still answer below, where row 1
    // is the second finding.
    command(Check);
    window.choose(1490, 1);
    window.click(1052);
    EXPECT_NE(editor->findEditView(scene("表通り")->serial()), nullptr);
}

TEST_F(MessageCommands, TheRescueGoesOnWithoutASnapshot) {
    // The second dialog gets an empty script, so nothing is confirmed in it.
    driveDialogs([&] { command(Rescue); }, {[](DrivenDialog& dialog) { dialog.ok(); }, {}});
    EXPECT_EQ(boxes.lastText(), "補正処理が終了しました。");
}

}  // namespace

/*
 * Adds screen-defining commands to an empty scene by driving their dialogs, then checks the text
 * saved for them and the pictures they name. Each test first writes its picture files under
 * "game", then runs a table of steps, each a command type and the script that fills its dialog,
 * and saves the scene. Resource detection comes after the save and must list each picture typed.
 * The first test also reopens the scene, confirms each line unchanged, exports the scenario data
 * and builds a release.
 */
#include "editor/lineedit/command_dispatch.h"
#include "editor/lineedit/command_table.h"
#include "editor/model/analysis/resource_detection.h"
#include "editor/model/export/release_folder.h"
#include "editor/model/project/chart.h"
#include "lib/core/files/path_name.h"
#include "tests/editor/lineedit/view_fixture.h"

namespace {

using ScreenDefinitions = ViewFixture;

/// Types each pair into its item.
DialogScript typing(std::vector<std::pair<int, std::string>> typed, std::vector<int> clicked = {}) {
    // The lists are moved into the returned script, which runs after this call has ended.
    return [typed = std::move(typed), clicked = std::move(clicked)](DrivenDialog& d) {
        // Clicks run before any typing, so the texts go into the dialog as the clicks left it:
        // CMD_DEFHELP clicks 1078, 1079 and 1080, then fills 1270 to 1274.
        for (const int id : clicked)
            d.click(id);
        for (const auto& [id, text] : typed)
            d.type(id, text);
        d.ok();
        // A refused OK leaves the dialog open, and the hint then tells in the failure message what
        // was refused.
        EXPECT_FALSE(d.isOpen()) << d.multilineText(kHintItem).c_str();
    };
}

FCString contentsOf(const FCString& path) {
    FCString text;
    text.loadFile(path);
    return text;
}

TEST_F(ScreenDefinitions, AreWrittenThroughTheDialogsAndKeptByteForByte) {
    const std::vector<std::string> pictures = {
        "res\\g\\sy\\save.zup",  "res\\g\\sy\\slot.zup",  "res\\g\\sy\\load.zup",  "res\\g\\sy\\log.zup",
        "res\\g\\sy\\logsi.zup", "res\\g\\gn\\help.zup",  "res\\g\\gn\\menu.zup",  "res\\g\\gn\\p0.zup",
        "res\\g\\gn\\p1.zup",    "res\\g\\gn\\p2.zup",    "res\\g\\sy\\cbg.zup",   "res\\g\\sy\\cfg.zup",
        "res\\g\\sy\\citem.zup", "res\\g\\sy\\csub.zup",  "res\\g\\sy\\page1.zup", "res\\g\\sy\\page2.zup",
        "res\\g\\sy\\page3.zup", "res\\g\\sy\\page4.zup", "res\\g\\sy\\extra.zup", "res\\g\\nt\\note.zup",
    };
    editor.defineCharacters();
    editor.folder.write("ZUPKEY.TXT", "256\t1\r\n");
    for (const std::string& picture : pictures)
        editor.folder.write("game\\" + picture, "zup");
    const auto page = [](int button, std::vector<std::pair<int, std::string>> typed) {
        // Captured by value, as the arguments of page are gone when the script runs. The click
        // opens a nested dialog, which typing fills and closes before the outer script goes on.
        return [button, typed](DrivenDialog& d) { d.click(button, typing(typed)); };
    };
    const auto configScreen = [&](DrivenDialog& d) {
        // The second number is an index into pictures, so 1273 gets pictures[10], the file
        // cbg.zup.
        for (const auto& [id, file] : {std::pair{1273, 10}, {1274, 11}, {1275, 12}, {1278, 13}})
            d.type(id, pictures[file]);
        page(1648, {{1270, pictures[14]}})(d);
        page(1649, {{1270, pictures[15]}})(d);
        d.click(1650, [&](DrivenDialog& sounds) {
            sounds.type(1270, pictures[16]);
            sounds.tick(1078);
            // These two files are neither written to the folder nor entered in pictures, so the
            // checks below don't look for them.
            sounds.type(1274, "res\\g\\sy\\04\\04_006.zup,18,113,res\\g\\sy\\04\\04_005.zup,121,160");
            sounds.choose(1146, 1);
            sounds.ok();
        });
        page(1651, {{1270, pictures[17]}})(d);
        d.ok();
        EXPECT_FALSE(d.isOpen()) << d.multilineText(kHintItem).c_str();
    };
    // The order here is the order of the lines in the scene. Between them the steps name each
    // entry of pictures at least once; pictures[1] serves both CMD_DEFSAVE and CMD_DEFLOAD.
    const struct {
        CommandType type;
        DialogScript script;
    } steps[] = {
        {CMD_DEFSAVE, typing({{1272, pictures[0]}, {1276, pictures[1]}, {1240, "10"}, {1229, "600"}})},
        {CMD_DEFLOAD, typing({{1272, pictures[2]}, {1276, pictures[1]}, {1270, "4"}})},
        {CMD_DEFLOG, typing({{1271, pictures[3]}, {1272, pictures[4]}})},
        {CMD_DEFHELP,
         typing(
             {{1270, pictures[5]}, {1271, pictures[6]}, {1272, pictures[7]}, {1273, pictures[8]}, {1274, pictures[9]}},
             {1078, 1079, 1080})},
        {CMD_DEFCONFIG, configScreen},
        {CMD_ADDRESOURCE, typing({{1270, pictures[18]}})},
        {CMD_DEFLIB, typing({{1270, "share"}}, {1078})},
        {CMD_SETCURSOR, typing({{1270, "res\\g\\cur\\hand.ani"}}, {1596})},
        {CMD_DEFCRYPTKEY, typing({{1270, "ZUPKEY.TXT"}})},
        {CMD_DEFCRYPTKEY, typing({{1271, "300"}, {1272, "0x89ABCDEF"}}, {1607})},
        {CMD_DEFNOTIFY, typing({{1270, "3"}, {1273, pictures[19]}, {1271, "10"}, {1272, "20"}})},
    };
    QuilletEditView& view = open({});
    for (const auto& step : steps) {
        SCOPED_TRACE(commandName(step.type));
        // A new line goes in at the last row and pushes the list's closing line down, so the steps
        // stay in table order.
        const int row = view.document().rowCount() - 1;
        driveDialog([&] { doLineCommand(view, addCommandOf(step.type), row); }, step.script);
        ASSERT_EQ(view.lines()[row].type, step.type);
    }
    ASSERT_TRUE(view.saveScene());
    const FCString stagingFile = editor.project().paths().getScenarioFilePath(ScenarioFile::Staging, "scene");
    const FCString saved = contentsOf(stagingFile);

    // The reference view must not be used after this; what follows works on reopened.
    ASSERT_TRUE(views.closeAllEditViews(false));
    QuilletEditView& reopened = *views.openEditView(editor.project().chart().findNodeByName("scene")->serial());
    // The eleven steps stand at rows 1 to 11. OK is pressed with nothing typed, so a value that a
    // dialog reads back differently from how it was stored shows up as changed text after the next
    // save.
    for (int row = 1; row <= std::ssize(steps); ++row) {
        SCOPED_TRACE(row);
        driveDialog([&] { editLine(reopened, row); },
                    [](DrivenDialog& d) {
                        d.ok();
                        EXPECT_FALSE(d.isOpen()) << d.multilineText(kHintItem).c_str();
                    });
    }
    ASSERT_TRUE(reopened.saveScene());
    // The lines of the list itself, such as its last empty one, keep the state of the list.
    const auto definitions = [](const FCString& file) {
        const std::string text(file);
        // Without a "\nCMD_INIT" find gives npos, and substr then keeps the whole text.
        return text.substr(0, text.find("\nCMD_INIT"));
    };
    EXPECT_EQ(definitions(contentsOf(stagingFile)), definitions(saved));

    const FCString scenarioData = editor.project().paths().getScenarioFilePath(ScenarioFile::Data, "scene");
    // Removed first, so that the file found afterwards can only come from the export.
    DeleteFileA(scenarioData.c_str());
    doLineCommand(reopened, ViewCommand::ExportScenarioData);
    EXPECT_TRUE(fileExists(scenarioData));
    // Has to stand before the release, which is given an answer for a box.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText();

    RecordedProgress progress;
    ResourceList list;
    detectResources(editor.project(), kAllResources & ~kScenarioDataResources, list, progress);
    for (const std::string& picture : pictures)
        EXPECT_TRUE(FCString(list.text).contains(picture)) << picture << "\n" << list.text;

    const FCString target = editor.folder.path("out");
    // The answer is queued before the call, because buildRelease doesn't return until its question
    // is answered.
    boxes.answers = {IDYES};
    ASSERT_TRUE(buildRelease(editor.project(), target, kAllResources & ~kScenarioDataResources, progress))
        << boxes.lastText();
    // The release keeps the paths below "game", so each picture is looked for under the same
    // relative path as in the project.
    for (const std::string& picture : pictures)
        EXPECT_TRUE(isFile(target + "\\game\\" + picture)) << picture;
}

TEST_F(ScreenDefinitions, ListThePicturesOfTheMessageAreaChoicesDialogsAndControls) {
    const std::vector<std::string> pictures = {
        "res\\g\\sy\\00\\frame.zup",  "res\\g\\sy\\00\\socket.zup", "res\\g\\sy\\00\\left.zup",
        "res\\g\\sy\\00\\centre.zup", "res\\g\\sy\\00\\right.zup",  "res\\g\\sy\\01\\bg.zup",
        "res\\g\\sy\\01\\panel.zup",  "res\\g\\sy\\dialog.zup",     "res\\g\\sy\\yes.zup",
        "res\\g\\sy\\no.zup",         "res\\g\\sy\\base.zup",       "res\\g\\sy\\item.zup",
        "res\\g\\sy\\row.zup",
    };
    for (const std::string& picture : pictures)
        editor.folder.write("game\\" + picture, "zup");
    // Present on disk but named by no line, which shows that the list follows the commands and not
    // the folder's contents.
    editor.folder.write("game\\res\\g\\sy\\unused.zup", "zup");
    // Boxes 1093 and 1094 are ticked before the buttons 1053 and 1635 open their nested dialogs.
    // Each of those is closed with its own OK before the outer one is pressed.
    const auto messageArea = [&](DrivenDialog& d) {
        d.type(1434, "0");
        d.click(1596);
        d.type(1270, pictures[0]);
        d.tick(1093);
        d.click(1053, typing({{1445, "1"}, {1270, pictures[1]}, {1740, "80"}}));
        d.tick(1094);
        d.click(1635, typing({{1270, pictures[2]}, {1271, pictures[3]}, {1272, pictures[4]}}));
        d.ok();
        EXPECT_FALSE(d.isOpen()) << d.multilineText(kHintItem).c_str();
    };
    const struct {
        CommandType type;
        DialogScript script;
    } steps[] = {
        {CMD_DEFMESSAGEAREA, messageArea},
        {CMD_DEFSELECT, typing({{1270, pictures[5]}, {1271, pictures[6]}})},
        {CMD_DEFDIALOG, typing({{1274, pictures[7]}, {1277, pictures[8]}, {1278, pictures[9]}})},
        {CMD_DEFCTRL2, typing({{1270, pictures[10]}, {1271, pictures[11]}, {1275, pictures[12]}}, {1127})},
    };
    QuilletEditView& view = open({});
    for (const auto& step : steps) {
        SCOPED_TRACE(commandName(step.type));
        const int row = view.document().rowCount() - 1;
        driveDialog([&] { doLineCommand(view, addCommandOf(step.type), row); }, step.script);
        ASSERT_EQ(view.lines()[row].type, step.type);
    }
    // Detection is handed the project and not the view, so the lines are saved first.
    ASSERT_TRUE(view.saveScene());

    RecordedProgress progress;
    ResourceList list;
    detectResources(editor.project(), kAllResources & ~kScenarioDataResources, list, progress);
    for (const std::string& picture : pictures)
        EXPECT_TRUE(FCString(list.text).contains(picture)) << picture << "\n" << list.text;
    EXPECT_FALSE(FCString(list.text).contains("unused.zup"));
}

}  // namespace

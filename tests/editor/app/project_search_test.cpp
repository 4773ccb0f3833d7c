/*
 * Drives the commands that work on a whole project: search, checks, rebuild, text conversion and
 * snapshot comparison. The fixture stores one scene whose comment serves as a marker, and the
 * tests follow that marker through files on disk, open views and the results window. Several tests
 * compare the disk before and after a command, since a view can hold changes that have not been
 * saved. Answers to message boxes are set just before the command that asks for them.
 */
#include "editor/chart/bulk_commands.h"
#include "editor/lineedit/edit_view.h"
#include "editor/model/analysis/problem.h"
#include "editor/model/scene/scene_document.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/safe_file.h"
#include "tests/editor/app/main_window.h"

namespace {

enum Command {
    Search = 40141,
    QuickAccess = 40272,
    WithoutSce = 40246,
    Rebuild = 40212,
    Snapshot = 40376,
    Compare = 40378
};
enum Item { List = 1490, Total = 1270, SearchText = 1146 };

class ProjectWide : public MainWindow {
protected:
    ProjectWide() {
        createProject();
        UxChartNode& group = *editor->nodeTree().addNodeItem(project().chart().root(), "group", {});
        editor->nodeTree().addNodeItem(group, "表通り", {});
        write("表通り", "needle");
    }

    FCString pathOf(const char* name, ScenarioFile type = ScenarioFile::Staging) {
        return project().paths().getScenarioFilePath(type, name);
    }
    void write(const char* name, const char* comment) {
        // The lines are stored in a new file each time, so a second call replaces the scene's old
        // comment; replaceSystemLines() gets the lines before they are saved.
        LineList lines{UxQuilletEditData(CMD_WAIT), UxQuilletEditData(CMD_COMMENT, -1, comment)};
        replaceSystemLines(lines, {name});
        saveStagingFile(pathOf(name).c_str(), lines, 0);
    }
    // Looks the window up anew on each call, since a command may have closed it or opened another
    // in between.
    DrivenDialog results() { return DrivenDialog(editor->results().hwnd); }
};

TEST_F(ProjectWide, AHitOpensItsLineUntilItsNodeIsDeleted) {
    scene("start")->linkTo(*scene("表通り"));  // a line that the file does not have yet
    // The first pass finds the text on disk and opens the scene; the second runs with that view
    // still open. Both must select row 3, although the view has a line more than the file.
    for (const char* source : {"in the file", "in the open view"}) {
        drive(Search, [](DrivenDialog& dialog) {
            dialog.type(SearchText, "needle");
            dialog.ok();
        });
        checkLayout(results().hwnd);
        ASSERT_EQ(results().textInt(Total), 1);
        results().choose(List, 0);
        results().ok();
        const QuilletEditView* view = editor->editViews().findEditView(scene("表通り")->serial());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->selectedRow(), 3) << source;
    }

    editor->editViews().closeAllEditViews(true);
    editor->nodeTree().removeNode(*scene("表通り"));
    // Makes the list paint at once, while it still holds the hit of the deleted node; the OK after
    // it must then open no view.
    UpdateWindow(results().item(List));
    results().ok();
    EXPECT_TRUE(editor->editViews().empty());
}

TEST_F(ProjectWide, ProblemsReplaceAPlainListAndAreFilteredByLevel) {
    command(WithoutSce);
    const NodeSerial node = scene("表通り")->serial();
    // Two entries are kMustFix, one is kNeedsCare and one kWarning. The total starts at 2 and
    // rises to 3 with the click on 1081, so one of the four stays filtered out. The last entry has
    // no command type (-1) and no problem bit (0), which the list must bear.
    editor->results().show({SearchResultDialogParam::Kind::Problems,
                            {{node, 1, CMD_JUMP, "飛び先", kMustFix, kJumpTargetProblem},
                             {node, 2, CMD_BLOCK, "レイヤー", kNeedsCare, kLayerProblem},
                             {node, 2, CMD_WAIT, "注意", kWarning, kOtherProblem},
                             {node, 3, -1, "no type", kMustFix, 0}}});
    EXPECT_EQ(results().textInt(Total), 2);
    results().click(1081);
    EXPECT_EQ(results().textInt(Total), 3);
    results().choose(List, 0);
    EXPECT_THAT(results().text(1455).c_str(), testing::HasSubstr("飛び先がありません"));
    checkLayout(results().hwnd);
}

TEST_F(ProjectWide, AFaultIsListedUntilItIsMendedOrExcluded) {
    constexpr int kCheckAll = 40430;
    boxes.answers = {IDYES};
    // The rebuild gives the baseline: after it the check must find nothing, so the single fault
    // counted later can come only from the added node.
    command(Rebuild);
    const auto runChecks = [](DrivenDialog& dialog) { dialog.ok(); };
    drive(kCheckAll, runChecks);
    EXPECT_EQ(boxes.lastText(), "エラーは見つかりませんでした。");

    // The node is added to the chart without a staging file, which is the fault to be found.
    editor->nodeTree().addNodeItem(*scene("表通り")->parent(), "unwritten", {});
    drive(kCheckAll, runChecks);
    EXPECT_EQ(results().textInt(Total), 1);
    drive(kCheckAll, [](DrivenDialog& dialog) {
        // The inner script drives the picker that the click opens; "unw" is enough to pick out
        // "unwritten". With that scene excluded, no results window may remain.
        dialog.click(1052, [](DrivenDialog& picker) {
            picker.type(1270, "unw");
            picker.ok();
        });
        dialog.ok();
    });
    EXPECT_EQ(editor->results().hwnd, nullptr);
}

TEST_F(ProjectWide, QuickAccessOpensTheSceneTyped) {
    command(QuickAccess);
    DrivenDialog window(editor->quickAccess().hwnd);
    checkLayout(window.hwnd);
    // One character is enough to find 表通り.
    window.type(1270, "表");
    window.click(1053);
    EXPECT_NE(editor->findEditView(scene("表通り")->serial()), nullptr);
}

TEST_F(ProjectWide, ARebuildLeavesASceneThatCannotBeBackedUp) {
    const FCString backups = FCPathName(pathOf("表通り", ScenarioFile::Backup)).getFolder();
    FCFileUty::remove(backups, true);
    // A file now takes the backup folder's name, so the folder cannot be made. The last character
    // is cut off because the folder's path ends in a separator, which a file name must not have.
    const FCString obstacle = backups.view().substr(0, backups.size() - 1);
    FCFile(obstacle, CREATE_NEW, GENERIC_WRITE, 0).close();
    const Bytes before = readWholeFile(pathOf("表通り"));
    boxes.answers = {IDYES};
    command(Rebuild);
    EXPECT_EQ(readWholeFile(pathOf("表通り")), before);

    // With the obstacle gone the same command must write the data file, which shows that the
    // missing backup was what held it back.
    FCFileUty::remove(obstacle, true);
    boxes.answers = {IDYES};
    command(Rebuild);
    EXPECT_TRUE(isFile(pathOf("表通り", ScenarioFile::Data)));
}

TEST_F(ProjectWide, AScenarioTextReplacesASceneOnlyWhenThatIsSaved) {
    constexpr int kConvertAll = 40240;
    const FCString textPath = pathOf("表通り", ScenarioFile::Text);
    ensureFolder(FCPathName(textPath).getFolder());
    writeWholeFile(textPath, std::string_view("// written\r\n"));
    // Reads the disk on each call, so it shows what was saved and not what a view holds; the file
    // must exist, as the result is dereferenced unchecked.
    const auto stored = [this] { return *loadTextIfPresent(pathOf("表通り").c_str()); };

    boxes.answers = {IDYES};
    convertScenarioText(*editor, *scene("表通り"));
    EXPECT_TRUE(editor->findEditView(scene("表通り")->serial())->document().isModified());
    EXPECT_TRUE(stored().contains("needle"));
    // Drops the converted but unsaved view, so that the command below starts from the stored
    // scene.
    editor->editViews().reset();

    // No new answer is set for this run, and the scene must stay as it was; the run after it, with
    // IDYES set, replaces it.
    command(kConvertAll);
    // The warning says that every edit of the scenes will be lost: Enter keeps them.
    EXPECT_EQ(boxes.shown.back().style & MB_DEFMASK, UINT(MB_DEFBUTTON2));
    EXPECT_TRUE(stored().contains("needle"));

    boxes.answers = {IDYES};
    command(kConvertAll);
    EXPECT_TRUE(stored().contains("written"));
    EXPECT_FALSE(stored().contains("needle"));
}

TEST_F(ProjectWide, OnlyWhatChangedSinceASnapshotIsCollected) {
    drive(Snapshot, [](DrivenDialog& dialog) {
        dialog.click(1596);
        // A colon is not allowed in a Windows file name, so this OK must be refused.
        dialog.type(1270, "a:b");
        dialog.ok();
        EXPECT_TRUE(dialog.isOpen());
        dialog.click(1585);
        dialog.ok();
    });
    // Written after the snapshot, so this scene differs from its stored copy and must be the one
    // file collected below.
    write("表通り", "changed");
    drive(Compare, [this](DrivenDialog& dialog) {
        dialog.type(1271, pathOf("", ScenarioFile::SnapshotFolder));
        dialog.type(1272, folder.makeFolder("out"));
        dialog.ok();
    });
    EXPECT_THAT(folder.list("out"), testing::ElementsAre("表通り.pln"));
}

}  // namespace

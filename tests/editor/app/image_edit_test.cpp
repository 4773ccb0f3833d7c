/*
 * Drives the editor through whole user actions and checks what is left in memory, in the project
 * files and on the clipboard. Most tests make a project, queue replies in boxes.answers, send a
 * menu command or WM_CLOSE, and then compare files read from the test folder with their earlier
 * contents. Modal dialogs are worked by scripts passed to drive, driveDialog or driveDialogs.
 * Replies and scripts have to be in place before the call that asks, in the order of the
 * questions, because that call returns only when its dialogs are done.
 */
#include "editor/app/image_edit.h"

#include "editor/app/project_commands.h"
#include "editor/app/runtime_requests.h"
#include "editor/app/start_wizard.h"
#include "editor/chart/node_commands.h"
#include "editor/lineedit/edit_view.h"
#include "editor/model/analysis/problem_detection.h"
#include "editor/model/export/release_folder.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/node_edits.h"
#include "editor/model/scene/scene_document.h"
#include "editor/widgets/test_play.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/replacement.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/ui/file_dialog.h"
#include "lib/core/ui/menu.h"
#include "tests/editor/app/main_window.h"
#include "tests/editor/support/test_editor.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

// NewestInHistory is the first of a run of ids: 40007 is the newest project, and each older one
// has the next id.
enum Command { New = MainWindow::kNewProject, Save = 40003, Settings = 40005, NewestInHistory = 40007, Play = 40102 };
constexpr int kSettingsTree = 1776;

/// Double-clicks the setting whose text begins so, and returns its text afterwards.
FCString editSetting(DrivenDialog& dialog, const char* label, const DialogScript& editor) {
    FCTreeViewControl tree;
    tree.attach(dialog.hwnd, kSettingsTree);
    HTREEITEM item = tree.getRoot();
    // The match is by prefix and the first hit in display order wins, so a label has to be long
    // enough to tell its setting from those above it. TVGN_NEXTVISIBLE passes over the children of
    // collapsed items.
    while (item && !FCString(tree.getItemText(item)).startsWith(label))
        item = tree.getNextItem(item, TVGN_NEXTVISIBLE);
    tree.select(item);
    NMHDR click{tree.control, kSettingsTree, static_cast<UINT>(NM_DBLCLK)};
    // The notification is sent by hand in place of a real double click. SendMessageA returns only
    // when the handler has closed its dialog, so click can live on the stack and the text read
    // below is the one after the edit.
    driveDialog([&] { SendMessageA(dialog.hwnd, WM_NOTIFY, kSettingsTree, reinterpret_cast<LPARAM>(&click)); }, editor);
    return tree.getItemText(item);
}

// The script keeps only the pointer, so text must live until the dialog has run. String literals
// do.
DialogScript typeAndOk(int item, const char* text) {
    return [=](DrivenDialog& dialog) {
        dialog.type(item, text);
        dialog.ok();
    };
}

DialogScript clickAndOk(int item) {
    return [=](DrivenDialog& dialog) {
        dialog.click(item);
        dialog.ok();
    };
}

TEST_F(MainWindow, AProjectIsAsItWasLeftAfterARestart) {
    boxes.answers = {IDYES};
    // One script for each dialog, in the order they open: the wizard first, then the dialog that
    // names the project.
    driveDialogs([&] { runStartupWizard(*editor); },
                 {[](DrivenDialog& wizard) { wizard.click(1052); }, nameTheProject()});
    EXPECT_THAT(boxes.texts(), ElementsAre("新規プロジェクトを作成します。"));
    EXPECT_FALSE(project().isModified());

    drive(Settings, [this](DrivenDialog& dialog) {
        // The item is found by its text before the edit but read back by its handle, so the label
        // may differ afterwards, as it does here.
        EXPECT_EQ(editSetting(dialog, "レジスタ数", typeAndOk(1270, "3000")), "通常レジスタ = 3000");
        EXPECT_EQ(editSetting(dialog, "キャプション", typeAndOk(1270, "表～")), "キャプション = 表～");
        // Field 1782 holds the width even when the dialog is opened from the height. The height
        // therefore still reads 600, and the 1280 is found as W_VIEW in Stagora.ini once the
        // settings are accepted.
        EXPECT_EQ(editSetting(dialog, "ビューの高さ", typeAndOk(1782, "1280")), "ビューの高さ = 600");
        // The space after 音声 keeps the prefix search from stopping at a setting whose name merely
        // begins with that word.
        EXPECT_EQ(editSetting(dialog, "音声 ", clickAndOk(1078)), "音声 = あり");
        EXPECT_EQ(editSetting(dialog, "コマンドパレット表示", clickAndOk(1585)),
                  "コマンドパレット表示位置 = フローティング");
        EXPECT_EQ(editSetting(dialog, "シーン数", {}), "シーン数 = 400");
        // A refused text is told of, and stays typed for the author to mend.
        editSetting(dialog, "サムネール用外部ツール = ", [&](DrivenDialog& edit) {
            edit.type(1270, "missing.exe");
            edit.ok();
            EXPECT_TRUE(edit.isOpen());
            EXPECT_EQ(edit.text(1270), "missing.exe");
            EXPECT_THAT(boxes.lastText(), HasSubstr("は見つかりません"));
            // The refused dialog is still open, and its modal loop would keep the test waiting if
            // the script did not cancel it.
            edit.cancel();
        });
        // So is a number that is not the number read from it: 8x would be stored as 8, an emptied field as 0.
        const struct {
            const char* setting;
            int item;
            const char* typed;
        } misread[] = {{"シーン数", 1270, "8x"},
                       {"シーン数", 1270, ""},
                       {"シーン数", 1270, "2147483648"},
                       {"ビューの幅", 1783, ""}};
        for (const auto& c : misread) {
            editSetting(dialog, c.setting, [&](DrivenDialog& edit) {
                edit.type(c.item, c.typed);
                edit.ok();
                EXPECT_TRUE(edit.isOpen()) << c.typed;
                EXPECT_THAT(boxes.lastText(), HasSubstr("の指定が正しくありません。")) << c.typed;
                edit.cancel();
            });
        }
        EXPECT_EQ(editSetting(dialog, "シーン数", {}), "シーン数 = 400");
        dialog.ok();
    });
    EXPECT_THAT(folder.read("作品表\\game\\Stagora.ini"), HasSubstr("W_VIEW=1280"));
    // The name typed as empty is expected back as リリース4 in releaseNames[4], and the click on 1803
    // as a releaseFocus() of 3.
    drive(40435, typeAndOk(1804, ""));
    drive(40437, clickAndOk(1803));
    editor->nodeTree().selectChartNode(scene("exit"));
    typeMemo("書きかけ");
    // A copy and not a reference, because the editor that holds these settings is closed before
    // they are compared.
    const ProjectSettings left = project().settings();
    // The typed memo has modified the project, so closing asks about saving. Yes is what puts the
    // memo into the file that is opened again below.
    boxes.answers = {IDYES};
    editor->close();

    start();
    // Only one project was ever opened, so the second place in the history is empty and the
    // command must open nothing.
    command(NewestInHistory + 1);
    EXPECT_EQ(project().filePath(), "");
    drive(NewestInHistory);
    EXPECT_EQ(project().settings(), left);
    EXPECT_EQ(left.releaseNames[4], "リリース4");
    EXPECT_EQ(left.releaseFocus(), 3);
    ASSERT_TRUE(scene("exit"));
    EXPECT_THAT(scene("exit")->memo.c_str(), HasSubstr("書きかけ"));
    EXPECT_FALSE(project().isModified());
}

TEST_F(MainWindow, SaveIsOfferedOnceTheMemoWasTypedIn) {
    createProject();
    const auto saveIsEnabled = [&] {
        const HMENU file = GetSubMenu(GetMenu(editor->handle), 0);
        // Windows sends WM_INITMENUPOPUP just before a popup menu is shown. Sending it here lets
        // the editor bring the enabled state up to date, without which the query would read the
        // state of an earlier time.
        SendMessageA(editor->handle, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
        return isMenuItemEnabled(file, Save, false) == 1;
    };
    EXPECT_FALSE(saveIsEnabled());
    typeMemo("x");
    EXPECT_TRUE(saveIsEnabled());
    command(Save);
    EXPECT_FALSE(saveIsEnabled());
}

TEST_F(MainWindow, TheOpenProjectSurvivesWhatIsRefusedOrCancelled) {
    createProject();
    const NodeSerial start = scene("start")->serial();
    const std::string stored = folder.read("作品表\\demo.wks");
    // The mark serves as a witness: a project that had been saved or read again would no longer be
    // modified at the end.
    project().markModified();

    // A file with no signature, a bare header and a valid file cut off after 200 bytes. The header
    // needs its length of 8 spelled out, since a string made from the literal alone would end at
    // the first zero byte.
    for (const std::string& contents : {std::string("text"), std::string("WKSF\x0D\0\0\0", 8), stored.substr(0, 200)})
        EXPECT_FALSE(openProject(*editor, folder.write("other.wks", contents)));

    const CancelledFileDialogs fileDialogs;
    boxes.answers = {IDYES};
    EXPECT_FALSE(openProject(*editor, projectFile()));

    // The last No is the reply to the question whether the existing demo.wks may be replaced.
    boxes.answers = {IDNO, IDNO};
    drive(New, nameTheProject());
    EXPECT_THAT(boxes.lastText(), HasSubstr("demo.wksはすでに存在しています"));

    // The old serial is still found, the modified mark is still set and the bytes on disk are the
    // same, so none of the attempts replaced, saved or reloaded the project.
    EXPECT_TRUE(project().chart().find(start));
    EXPECT_TRUE(project().isModified());
    EXPECT_EQ(folder.read("作品表\\demo.wks"), stored);
}

TEST_F(MainWindow, StaysOpenWhenTheSaveAtExitFails) {
    createProject();
    project().markModified();
    ASSERT_TRUE(DeleteFileA(projectFile().c_str()));
    // A folder now has the name of the project file, so the save cannot write there. Yes asks for
    // the save and Cancel answers its failure, which must also call off the exit.
    folder.makeFolder("作品表\\demo.wks");
    boxes.answers = {IDYES, IDCANCEL};
    SendMessageA(editor->handle, WM_CLOSE, 0, 0);
    ASSERT_TRUE(editor->isLive());

    // No gives up the changes, so the failing save is not tried and the window can close.
    boxes.answers = {IDNO};
    SendMessageA(editor->handle, WM_CLOSE, 0, 0);
    EXPECT_FALSE(editor->isLive());
}

TEST_F(MainWindow, StaysOpenWhenTheAuthorKeepsWhatAnotherEditorSaved) {
    createProject();
    project().markModified();
    // The extra x makes the file differ from what this editor last wrote, as if another program
    // had saved it. Yes then asks for the save, and No refuses to overwrite the other version.
    const std::string other = folder.read("作品表\\demo.wks") + "x";
    folder.write("作品表\\demo.wks", other);
    boxes.answers = {IDYES, IDNO};
    SendMessageA(editor->handle, WM_CLOSE, 0, 0);
    ASSERT_TRUE(editor->isLive());
    EXPECT_THAT(boxes.lastText(), HasSubstr("他のプログラムによって変更されています"));
    EXPECT_EQ(folder.read("作品表\\demo.wks"), other);
    EXPECT_TRUE(project().isModified());
}

TEST_F(MainWindow, EscOnAQuestionThatWouldLoseWorkKeepsTheWorkAndTheWindows) {
    createProject();
    const NodeSerial start = scene("start")->serial();
    editor->openEditView(start);
    // The address is compared after each question, so a view that was closed and opened again
    // would be noticed as well.
    QuilletEditView& view = *editor->editViews().findEditView(start);
    const FCString staged = project().paths().getScenarioFilePath(ScenarioFile::Staging, "start");
    // From here on the local text hides the fixture's scene(), so the serial of start has to be
    // fetched before this line.
    const FCString scene = FCString().loadFile(staged);
    // The blank line makes the scene unsaved and markModified() does the same for the project, so
    // both kinds of work are at stake in every case.
    SceneEdit(view.document(), "x").insertBlankLine(1);
    project().markModified();
    const std::string stored = folder.read("作品表\\demo.wks");

    // IDCANCEL is what each question gives for Esc, the close box and Alt+F4; the answers before it are those that
    // lose nothing yet.
    const struct {
        const char* way;
        std::function<void()> ask;
        std::deque<int> answers;
    } ways[] = {
        {"closing the line editor", [&] { view.close(); }, {IDCANCEL}},
        {"ending the editor", [&] { SendMessageA(editor->handle, WM_CLOSE, 0, 0); }, {IDCANCEL}},
        {"ending the editor, the scene not to be saved",
         [&] { SendMessageA(editor->handle, WM_CLOSE, 0, 0); },
         {IDNO, IDCANCEL}},
        {"opening a project", [&] { EXPECT_FALSE(openProject(*editor, projectFile())); }, {IDYES, IDCANCEL}},
        {"a new project", [&] { command(New); }, {IDYES, IDCANCEL}},
    };
    // The cases share one editor and run in turn, which works only because each must leave
    // everything as it found it. An empty queue proves that all the expected questions were asked,
    // and the asserts stop the test before a closed view could be used.
    for (const auto& way : ways) {
        boxes.answers = way.answers;
        way.ask();
        EXPECT_TRUE(boxes.answers.empty()) << way.way;
        ASSERT_TRUE(editor->isLive()) << way.way;
        ASSERT_EQ(editor->editViews().findEditView(start), &view) << way.way;
        EXPECT_TRUE(view.isModified()) << way.way;
        EXPECT_TRUE(project().isModified()) << way.way;
        EXPECT_EQ(FCString().loadFile(staged), scene) << way.way;
        EXPECT_EQ(folder.read("作品表\\demo.wks"), stored) << way.way;
    }
}

TEST_F(MainWindow, ExitStaysOpenWithTheDefinitionsTheAuthorKeptOutOfTheirFiles) {
    createProject();
    constexpr char kFile[] = "作品表\\ide\\config\\def.reg.txt";
    folder.write(kFile, "1,表\n");
    RegisterNames& registers = project().definitions().registers;
    registers.loadRegisterNames();
    registers.setRegisterName(RegisterKind::Ordinary, 3, "新");
    folder.write(kFile, "1,表\n2,裏\n");
    // No keeps the other program's file, and OK closes the notice that the exit was called off.
    boxes.answers = {IDNO, IDOK};
    SendMessageA(editor->handle, WM_CLOSE, 0, 0);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_THAT(boxes.shown[0].text, HasSubstr("他のプログラムによって変更されています"));
    EXPECT_EQ(boxes.shown[1].text,
              "ファイルを上書きしなかったため、ユーザーレジスタの説明は保存されていません。\n"
              "編集した内容を残すため、derareは終了しません。");
    EXPECT_EQ(folder.read(kFile), "1,表\n2,裏\n");
    ASSERT_TRUE(editor->isLive());
    EXPECT_EQ(registers.getRegisterName(RegisterKind::Ordinary, 3), FCString("新"));

    // Asked again, the author lets the file be replaced, and the editor ends.
    boxes.answers = {IDYES};
    SendMessageA(editor->handle, WM_CLOSE, 0, 0);
    EXPECT_FALSE(editor->isLive());
    // The file is written whole from memory and not merged: the added 3,新 is there and the other
    // program's 2,裏 is gone.
    EXPECT_EQ(folder.read(kFile), "1,表\n3,新\n");
}

TEST_F(MainWindow, ExitStaysOpenWithTheDefinitionsThatTheirFilesCouldNotTake) {
    createProject();
    constexpr char kRegisters[] = "作品表\\ide\\config\\def.reg.txt";
    constexpr char kStringRegisters[] = "作品表\\ide\\config\\def.regStr.txt";
    folder.write(kRegisters, "1,表\n");
    folder.write(kStringRegisters, "1,名前\n");
    RegisterNames& registers = project().definitions().registers;
    registers.loadRegisterNames();
    registers.setRegisterName(RegisterKind::Ordinary, 3, "新");
    // Another register file, which another program changed and the author keeps, is told of with its own reason.
    registers.setRegisterName(RegisterKind::String, 2, "題");
    folder.write(kStringRegisters, "1,名前\n5,外\n");
    // A table written after the one that failed does not change the reason given for that one.
    ManpuPositions& positions = project().definitions().manpuPositions;
    positions.loadManpuPositions();
    positions.setManpuPosition(0x1234, {5, 6});
    const char* path = folder.path(kRegisters);
    // The read-only attribute makes the write of this file fail, while the string registers meet a
    // foreign change and the positions can be written. One exit thus shows all three outcomes.
    SetFileAttributesA(path, FILE_ATTRIBUTE_READONLY);
    boxes.answers = {IDCANCEL, IDNO, IDOK};  // no retry of the read-only file
    SendMessageA(editor->handle, WM_CLOSE, 0, 0);
    // Lifted before the first assert, which could leave the test early, because Windows refuses to
    // delete a read-only file.
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_THAT(boxes.shown[0].text, HasSubstr("アクセスが拒否されました"));
    EXPECT_THAT(boxes.shown[1].text, HasSubstr("他のプログラムによって変更されています"));
    // Each table is named with its own reason. The refused overwrite comes first here, though its
    // question was the second to be shown.
    EXPECT_EQ(boxes.shown[2].text,
              "ファイルを上書きしなかったため、文字列レジスタの説明は保存されていません。\n"
              "ファイルに書き込めなかったため、ユーザーレジスタの説明は保存されていません。\n"
              "編集した内容を残すため、derareは終了しません。");
    // The key is written in decimal, 0x1234 being 4660. The failure of an earlier table did not
    // keep this one from being saved.
    EXPECT_EQ(folder.read("作品表\\ide\\config\\def.manpuPos.txt"), "4660,5,6\n");
    EXPECT_EQ(folder.read(kStringRegisters), "1,名前\n5,外\n");
    ASSERT_TRUE(editor->isLive());
    EXPECT_EQ(registers.getRegisterName(RegisterKind::Ordinary, 3), FCString("新"));
    EXPECT_EQ(registers.getRegisterName(RegisterKind::String, 2), FCString("題"));
}

TEST_F(MainWindow, ExitKeepsDefinitionsThatWereNotReadWhole) {
    createProject();
    const std::string areas = "+User Area\n1,2,3,4\n";
    std::string times;
    for (int time = 0; time < 25; ++time)
        times += std::to_string(time) + "\n";
    folder.write("作品表\\ide\\config\\def.area.txt", areas);
    folder.write("作品表\\ide\\config\\def.time.txt", times);
    // After clear() only the time presets are loaded again, from a file of 25 lines, and the areas
    // are not read at all. Writing either table back from memory could lose lines, so both files
    // must stay byte for byte the same.
    project().definitions().clear();
    project().definitions().times.loadTimePresets();

    SendMessageA(editor->handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(folder.read("作品表\\ide\\config\\def.area.txt"), areas);
    EXPECT_EQ(folder.read("作品表\\ide\\config\\def.time.txt"), times);
}

TEST_F(MainWindow, OpeningAndClosingAProjectChangesNoFile) {
    createProject();
    // The comments, blank lines and spaces after commas would not survive being written from
    // parsed values, so even a rewrite with the same meaning would show.
    folder.write("作品表\\ide\\config\\def.area.txt", "; 領域\r\n\r\n+User Area\r\n1, 2, 3, 4\r\n");
    folder.write("作品表\\ide\\config\\def.reg.txt", "; 説明\r\n1, 表\r\n");
    // Pairs each file name with its stamp, so a file that is added, removed or written again makes
    // the lists differ. The project file is put in by hand because it lies outside the config
    // folder.
    const auto config = [&] {
        std::vector<std::pair<std::string, FileStamp>> files;
        for (const std::string& name : folder.list("作品表\\ide\\config"))
            files.emplace_back(name, FileStamp::of(folder.path("作品表\\ide\\config\\" + name)));
        files.emplace_back("demo.wks", FileStamp::of(projectFile()));
        return files;
    };
    const auto before = config();
    driveDialog([&] { EXPECT_TRUE(openProject(*editor, projectFile())); });
    SendMessageA(editor->handle, WM_CLOSE, 0, 0);
    EXPECT_FALSE(editor->isLive());
    EXPECT_TRUE(config() == before);
    EXPECT_EQ(folder.read("作品表\\ide\\config\\def.area.txt"), "; 領域\r\n\r\n+User Area\r\n1, 2, 3, 4\r\n");
}

TEST_F(MainWindow, OpeningAProjectRemovesWhatKilledSavesLeftInIt) {
    createProject();
    // Stands for a process that has ended. The last name below has this process's own id instead,
    // with a start time one less, so the id alone must not count as proof that the owner is still
    // running.
    constexpr DWORD kEnded = 0x7FFFFFF0;
    // The editor that was killed may have had the id that this one has now.
    const FCString stale[] = {nextNameBeside(FCPathName(projectFile()), kEnded),
                              nextNameBeside(FCPathName(folder.path("作品表\\ide\\config\\def.reg.txt")), kEnded),
                              nextNameBeside(FCPathName(folder.path("作品表\\ide\\config\\def.area.txt")),
                                             GetCurrentProcessId(), processStartTime() - 1)};
    for (const FCString& name : stale)
        writeWholeFile(name, "half");
    driveDialog([&] { EXPECT_TRUE(openProject(*editor, projectFile())); });
    for (const FCString& name : stale)
        EXPECT_FALSE(fileExists(name)) << name;
}

TEST_F(MainWindow, RefusesSceneNamesThatCannotHaveFilesOfTheirOwn) {
    createProject();
    editor->nodeTree().selectChartNode(scene("title"));
    // Windows file names ignore case, so Start would share its files with the existing start.
    EXPECT_FALSE(createNodeByName(*editor, "Start", {}, true));

    UxChartNode& renamed = *scene("title");
    const std::string tooLong(240, 'a');
    // START collides with another scene, while Title differs only in case from the node's own name
    // and is allowed. \x95 is the first byte of a two-byte Shift-JIS character with no second byte
    // after it. Device names stay reserved with an extension, hence lpt1.pln.
    for (const auto& [name, problem] :
         {std::pair{"START", NameProblem::Taken}, std::pair{"Title", NameProblem::None},
          std::pair{"a?b", NameProblem::NoFileName}, std::pair{"..", NameProblem::OnlyDots},
          std::pair{"", NameProblem::OnlyDots}, std::pair{"表\x95", NameProblem::BrokenCharacter},
          std::pair{"con", NameProblem::DeviceName}, std::pair{"lpt1.pln", NameProblem::DeviceName},
          std::pair{tooLong.c_str(), NameProblem::TooLong}}) {
        // The name is put straight into the node, past the check that creating a node makes.
        // checkNodeName judges a node that already bears the name, so it must not take the node
        // for its own rival.
        renamed.name = name;
        EXPECT_EQ(checkNodeName(project().chart(), project().paths(), renamed), problem) << name;
    }
    // The author is told why, and not of characters that the name does not have.
    EXPECT_THAT(nameProblemNotice(NameProblem::NoFileName).text, HasSubstr("< > |"));
    EXPECT_THAT(nameProblemNotice(NameProblem::DeviceName).text,
                AllOf(HasSubstr("装置の名前"), Not(HasSubstr("< > |"))));
    EXPECT_THAT(nameProblemNotice(NameProblem::TooLong).text, AllOf(HasSubstr("長すぎます"), Not(HasSubstr("< > |"))));
    EXPECT_THAT(nameProblemNotice(NameProblem::OnlyDots).text,
                AllOf(HasSubstr("点（.）だけ"), Not(HasSubstr("< > |"))));
    EXPECT_THAT(nameProblemNotice(NameProblem::BrokenCharacter).text,
                AllOf(HasSubstr("最後の文字が欠けています"), Not(HasSubstr("< > |"))));

    // A scene that an older editor let through reads and writes no device, and the project still opens.
    renamed.name = "con";
    ASSERT_TRUE(saveCurrentProject(*editor));
    driveDialog([&] { EXPECT_TRUE(openProject(*editor, projectFile())); });
    // The scene is looked up again because the reopened project has nodes of its own. Opening the
    // view must raise no box; only the attempt to save tells the author about the name.
    editor->openEditView(scene("con")->serial());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText();
    EXPECT_FALSE(editor->editViews().findEditView(scene("con")->serial())->saveScene());
    EXPECT_THAT(boxes.lastText(), HasSubstr("シーン名「con」はファイル名に使用できない"));
}

TEST_F(MainWindow, OpensTheFilesOfScenesAlone) {
    createProject();
    // Records programs that the commands would start, so none is really launched while this object
    // lives.
    const RecordedLaunches started;
    UxChartNode* const start = scene("start");
    const struct {
        UxChartNode* node;
        bool opens;
    } cases[] = {
        {&project().chart().root(), false},
        {start->parent(), false},
        {start, true},
    };
    // Both commands are sent for every node. The root and the parent of start must get neither an
    // edit view nor a text file, and the scene must get both.
    for (const auto& c : cases) {
        editor->nodeTree().selectChartNode(c.node);
        command(40193);
        command(40192);
        const FCString text = project().paths().getScenarioFilePath(ScenarioFile::Text, c.node->name);
        EXPECT_EQ(editor->editViews().findEditView(c.node->serial()) != nullptr, c.opens) << c.node->name;
        EXPECT_EQ(fileExists(text), c.opens) << c.node->name;
    }
}

TEST_F(MainWindow, AMovedProjectAsksForItsFolder) {
    createProject();
    const FCString moved = folder.write("moved\\demo.wks", folder.read("作品表\\demo.wks"));
    // The definitions move along with the project file, but the file still names the old folder,
    // which is what makes the editor ask.
    copyFolderTree(folder.path("作品表\\ide\\"), folder.path("moved\\ide\\"), kCopySubfolders | kCreateTarget);
    boxes.answers = {IDYES};
    driveDialogs([&] { openProject(*editor, moved); }, {[](DrivenDialog& dialog) { dialog.ok(); }, {}});
    EXPECT_EQ(project().settings().projectFolder, folder.path("moved\\"));
    // The second opening has one dialog and no new reply queued, so the folder chosen before must
    // have been stored in the project.
    driveDialog([&] { EXPECT_TRUE(openProject(*editor, moved)); });
    EXPECT_EQ(project().settings().projectFolder, folder.path("moved\\"));
}

TEST_F(MainWindow, TestPlayWritesTheIniAndStartsTheRuntime) {
    createProject();
    RecordedLaunches started;
    EXPECT_TRUE(runGameFromScene(*editor, "title", 12));
    ASSERT_EQ(started.launches.size(), 1u);
    EXPECT_EQ(started.launches[0].file, folder.path("作品表\\game\\Stagora.exe"));
    EXPECT_EQ(started.launches[0].parameters, FCString("/P 1 /C \"") + projectFile() + "\"");
    // The line and the scene reach the runtime through this clipboard format, as 12,title, and not
    // through the command line.
    EXPECT_EQ(FCClipboardLocalText(nullptr, "QuilletSceneName").getText(), "12,title");
    EXPECT_THAT(folder.read("作品表\\game\\Stagora.ini"), HasSubstr("entry=title"));

    started.results = {ERROR_FILE_NOT_FOUND};
    // Real message boxes are needed from here on, because the script reads the failure text from a
    // control of the dialog.
    const RealBoxes realBoxes;
    drive(Play, [](DrivenDialog& failure) { EXPECT_EQ(failure.text(1459), "ファイルが見つかりません"); });
    // Play names no scene, so the entry written by the earlier start must be gone even though this
    // launch fails.
    EXPECT_THAT(folder.read("作品表\\game\\Stagora.ini"), Not(HasSubstr("entry=title")));
}

TEST_F(MainWindow, ANewProjectPlaysPassesItsCheckAndReleasesAGameThatStarts) {
    constexpr char kRuntimeIni[] = "Stagora.ini";
    // Has to exist before createProject(), so that the new project can take its runtime settings
    // from here. Its CLASS and TITLE both say Stagora, which makes the later change to demo
    // visible.
    folder.write(std::string("editor\\data\\Stagora\\") + kRuntimeIni,
                 "[setting]\r\nCLASS=Stagora\r\nTITLE=Stagora\r\n");
    createProject();
    const ProjectPaths& paths = project().paths();
    // Each scene is as its first save leaves it, and still untouched.
    for (const char* name : {"def", "defChara", "start", "title", "exit"}) {
        EXPECT_TRUE(isFile(paths.getScenarioFilePath(ScenarioFile::Staging, name))) << name;
        EXPECT_TRUE(isFile(paths.getScenarioFilePath(ScenarioFile::Data, name))) << name;
        EXPECT_EQ(scene(name)->progress(), UxChartNode::NotDirected) << name;
    }
    RecordedProgress progress;
    // ~0 sets every bit, so no category of problem is left out of the check.
    const std::optional<Problems> problems = findProblems(project(), {.categories = ~0}, progress);
    ASSERT_TRUE(problems);
    EXPECT_THAT(problems->hits, testing::IsEmpty());

    // The release takes the runtime, which the definitions name, and nothing is missing. Though the project was never
    // played, its game is titled with its name.
    folder.makeFolder("out");
    ASSERT_TRUE(buildRelease(project(), folder.path("out"), kAllResources, progress));
    EXPECT_THAT(folder.list("out"), ElementsAre("game"));
    for (const std::string& file : folder.list("editor\\data\\Stagora")) {
        // The ini is skipped because its class and title are set for the game; it is checked on
        // its own below. The other runtime files must match the project's copies exactly.
        if (file == kRuntimeIni)
            continue;
        EXPECT_EQ(folder.read("out\\game\\" + file), folder.read("作品表\\game\\" + file)) << file;
    }
    EXPECT_THAT(folder.read("out\\game\\Stagora.ini"), HasSubstr("CLASS=demo\r\nTITLE=demo\r\n"));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText();

    // So is the game of test play.
    const RecordedLaunches started;
    EXPECT_TRUE(runGameFromScene(*editor, "start", 0));
    EXPECT_THAT(folder.read("作品表\\game\\Stagora.ini"), HasSubstr("CLASS=demo\r\nTITLE=demo\r\n"));
}

TEST_F(MainWindow, ShowsTheAboutBoxAndTheNoticeOfANewerFile) {
    const RealBoxes realBoxes;
    drive(40188);
    // The same eight-byte header that is refused above, now with real boxes so that the text of
    // the notice can be read.
    driveDialog([&] { openProject(*editor, folder.write("new.wks", std::string("WKSF\x0D\0\0\0", 8))); },
                [](DrivenDialog& notice) { EXPECT_THAT(notice.text(1784).c_str(), HasSubstr("derare ver. ")); });
}

TEST(RuntimeRequests, OpenOnlyNodesOfTheChart) {
    TestEditor editor;
    const NodeSerial node = editor.addScene("st.art").serial();
    FCClipboardLocalText position(nullptr, "QuilletScePos");
    // The name has a dot of its own, so only the last extension may be cut off. An unknown scene
    // and a text without a name open nothing, yet the clipboard text is emptied in each case.
    for (const char* text : {"15,st.art.sce", "3,unknown.sce", "4"}) {
        position.setText(text);
        answerRuntimeRequest(editor, WM_APP + 30, 0, 0);
        EXPECT_EQ(position.getText(), "");
    }
    FCClipboardText().setText("st.art.pln");
    answerRuntimeRequest(editor, WM_APP + 20, 1, 6);
    answerRuntimeRequest(editor, WM_APP + 20, 12345, 7);
    answerRuntimeRequest(editor, WM_APP + 34, 0, 0x12345678);
    answerRuntimeRequest(editor, WM_APP + 34, 0, node);
    EXPECT_THAT(editor.openedViews, ElementsAre(Pair(node, 15), Pair(node, 7), Pair(node, -1)));
}

}  // namespace

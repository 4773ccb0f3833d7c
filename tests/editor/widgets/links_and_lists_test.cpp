/*
 * Checks how the editor works with its helper programs and with the small dialogs, lists and file
 * routines around them. Launches are recorded instead of made, and waits run on a manual clock, so
 * a tool that is missing or never opens its window can be tried quickly. The link tests then
 * compare launches, clipboard text, message boxes and the editor's pending position request. The
 * others build a temporary project or a short list of lines and compare what is read from it, and
 * one scans the editor's own texts for help pages.
 */
#include <gmock/gmock.h>

#include <richedit.h>

#include <regex>
#include <set>

#include "editor/model/project/file_routines.h"
#include "editor/model/scene/line_pictures.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/help_pane.h"
#include "editor/widgets/layout_link.h"
#include "editor/widgets/list_picker.h"
#include "editor/widgets/palette_tool.h"
#include "editor/widgets/position_link.h"
#include "editor/widgets/setting_dialogs.h"
#include "editor/widgets/thumbnail_picker.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/files/byte_reader.h"
#include "lib/core/files/file.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/clipboard.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using testing::ElementsAre;
using Line = UxQuilletEditData;

/// Puts a folder at the front of the search path while it lives.
class SearchPathFolder {
public:
    explicit SearchPathFolder(const std::string& folder) {
        char path[32768];
        // The call returns the length without the final null, which gives assign() its count; an
        // unset PATH returns 0 and leaves the string empty.
        previous_.assign(path, GetEnvironmentVariableA("PATH", path, sizeof path));
        SetEnvironmentVariableA("PATH", (folder + ";" + previous_).c_str());
    }
    // Puts back the whole PATH as it was found, so objects of this class that overlap must end in
    // reverse order.
    ~SearchPathFolder() { SetEnvironmentVariableA("PATH", previous_.c_str()); }

private:
    std::string previous_;
};

TEST(ToolLinks, StartTheCopiesThatAreThereByTheirPathsInTheChosenOrder) {
    TestEditor editor;
    RecordedLaunches launches;
    // Real boxes open here, unlike the scripted ones, because the test reads the message's items
    // through driveDialog.
    RealBoxes boxes;
    // Found nowhere: the message names the tool, and starts nothing.
    driveDialog([&] { EXPECT_EQ(startTool(editor, "foliant.exe"), ToolStart::Failed); },
                [](DrivenDialog& d) {
                    EXPECT_EQ(d.text(1460), "foliant.exe");
                    EXPECT_EQ(d.text(1459), "ファイルが見つかりません");
                });
    EXPECT_TRUE(launches.launches.empty());

    const std::string inProject = editor.folder.write("ide\\tools\\foliant.exe", "");
    const std::string beside = editor.folder.write("program\\tools\\foliant.exe", "");
    const std::string onPath = editor.folder.write("path\\foliant.exe", "");
    const SearchPathFolder searched(editor.folder.path("path"));
    // One result is used up per launch. The first start tries all three copies and gets "not
    // found" twice, then 5, access denied; the box reports the last of these. With the list used
    // up, the second start succeeds.
    launches.results = {2, 2, 5};
    driveDialog([&] { EXPECT_EQ(startTool(editor, "foliant.exe", "\"x\""), ToolStart::Failed); },
                [](DrivenDialog& d) { EXPECT_EQ(d.text(1459), "指定ファイルへのアクセスが拒否されました"); });
    editor.project().settings().set(ProjectSettings::PreferToolFolder, true);
    EXPECT_EQ(startTool(editor, "foliant.exe"), ToolStart::Started);

    std::vector<std::string> files;
    for (const auto& launch : launches.launches) {
        files.push_back(launch.file);
        // A tool is started in its own folder, wherever its copy was found.
        EXPECT_EQ(launch.folder, FCPathName(launch.file.c_str()).getFolder().c_str()) << launch.file;
    }
    // The first three are one failed start: the search path, then the project's folder, then the
    // one beside the program. The fourth shows that PreferToolFolder puts the project's copy
    // first.
    EXPECT_THAT(files, ElementsAre(onPath, inProject, beside, inProject));
    EXPECT_EQ(launches.launches[0].parameters, "\"x\"");
}

TEST(ToolLinks, SayWhenThePaletteToolStartsButNeverOpensItsWindow) {
    TestEditor editor;
    RecordedLaunches launches;
    ManualClock clock;
    ScriptedBoxes boxes;
    // Not there: the caller offers a choice of its own, and nothing is said.
    EXPECT_EQ(sendToTintboard(editor, TintboardRequest::OpenProject), -1);
    EXPECT_TRUE(boxes.shown.empty());

    editor.folder.write("program\\tools\\tintboard.exe", "");
    EXPECT_EQ(sendToTintboard(editor, TintboardRequest::OpenProject), -1);
    // Counts both requests together, so the one made before the program existed launched nothing.
    EXPECT_EQ(launches.launches.size(), 1u);
    EXPECT_EQ(boxes.lastText(), "tintboard.exe\nを起動しましたが、ウィンドウが開きませんでした。");
}

TEST(LayoutLink, GivesUpOnALayoutEditorThatNeverAppears) {
    TestEditor editor;
    RecordedLaunches launches;
    ManualClock clock;
    editor.project().settings().thumbnailTool = "t.exe";
    EXPECT_EQ(sendLayoutCommand(editor, runtime_link::GiveLayout), -1);
    ASSERT_EQ(launches.launches.size(), 1u);
    EXPECT_EQ(launches.launches[0].parameters, " /E 1 /P 1 /C \"quillet editor\"");
    // The command is put on the clipboard under its own format for the layout editor to pick up,
    // and it is still there after the link gives up.
    EXPECT_EQ(FCClipboardLocalText(nullptr, "QuilletSendStagora").getText(), "3\tt.exe\t");
    // The manual clock makes the end of the wait exact, so a change in how long the link waits
    // shows here.
    EXPECT_EQ(clock.now, 8100u);
}

/// A point with the position tool's buttons, as the command dialogs have it.
class PointDialog : public EditorDialog {
public:
    enum Item { X = 1275, Y = 1276, Take = 1435, Send = 1668 };

    PointDialog(EditorHost& editor, StoredPoint at) : EditorDialog(editor, "point"), at_(at) {}

private:
    static constexpr RectItems kPoint{X, Y};

    Layout layout() override { return row(number(X), number(Y), positionButtons(*this, kPoint)); }
    // The point is kept from the constructor until now because the items do not exist before the
    // window does.
    void onInit() override {
        setInt(X, at_.x);
        setInt(Y, at_.y);
    }

    StoredPoint at_;
};

TEST(PositionLink, AnswersOnlyTheOpeningThatAsked) {
    TestEditor editor;
    PositionToolStandIn ruzed;
    const auto open = [&editor](StoredPoint at) {
        // The inner function holds its own copy of the point, as the parameter is gone by the time
        // driveDialog calls it; the editor is held by reference and shared by both openings.
        return [&editor, at] { PointDialog(editor, at).doModal(editor.mainWindow()); };
    };
    driveDialog(open({5, 6}), [](DrivenDialog& d) {
        d.click(PointDialog::Send);
        d.cancel();
    });
    // The tool still shows the first point; the next dialog to ask for one with the same id opens as given.
    EXPECT_FALSE(editor.pendingPosition);
    // Cancelling the first dialog dropped its request, so 7,8 must not be replaced by an answer
    // meant for 5,6.
    driveDialog(open({7, 8}), [](DrivenDialog& d) {
        EXPECT_EQ(d.text(PointDialog::X), "7");
        EXPECT_EQ(d.text(PointDialog::Y), "8");
    });
}

TEST(LayoutLink, HandsACgToThePositionToolWhenTheLayoutEditorCannotBeHad) {
    for (const bool engineStarts : {false, true}) {
        SCOPED_TRACE(engineStarts ? "a layout editor that never appears" : "no engine to start");
        TestEditor editor;
        RecordedLaunches launches;
        ManualClock clock;
        // Only the first launch gets this error; the position tool, launched second, still starts.
        if (!engineStarts)
            launches.results = {ERROR_FILE_NOT_FOUND};
        // Never opened: it serves only as the dialog on whose behalf the request is made.
        PointDialog asking(editor, {});
        ruzedWithCg(asking, 7, 302, {1, 2, 3, 4});
        // Both ways end alike: the layout editor is tried first and the position tool second, with
        // one launch each.
        ASSERT_EQ(launches.launches.size(), 2u);
        EXPECT_THAT(launches.launches[0].file, testing::EndsWith(runtime_link::kRuntimeFile));
        EXPECT_THAT(launches.launches[1].file, testing::EndsWith(position_tool::kProgramFile));
        ASSERT_TRUE(editor.pendingPosition);
        EXPECT_EQ(editor.pendingPosition->id, 7);
        EXPECT_FALSE(editor.pendingPosition->toLayoutEditor);
    }
}

TEST(LayoutLink, ReadsTheTextsOfOtherPrograms) {
    // The number comes before the four sides, and the next line reads the same text back into the
    // rectangle alone.
    EXPECT_EQ(formatLayoutRect(300, {1, 2, 3, 4}), "0,0;300,1,2,3,4;0;0");
    EXPECT_EQ(parseLayoutRect("0,0;300,1,2,3,4;0;0"), (StoredArea{1, 2, 3, 4}));
    EXPECT_FALSE(parseLayoutRect("0,0;300,1,2,0,4"));
    // The count of 3 after the prefix decides how many values are taken, so the 4 is left out.
    // Values stay text, which is why "a" is accepted.
    EXPECT_THAT(parsePosValues("@POS:3:1,a,3,4"), ElementsAre("1", "a", "3"));
    // A count of 0 or 17, another prefix and an empty text all give an empty list and no partial
    // one.
    for (const char* text : {"@POS:0:", "@POS:17:1", "@POSX:1:1", ""})
        EXPECT_TRUE(parsePosValues(text).empty()) << text;
}

TEST(Boxes, AskOnlyAboutLongTimes) {
    ScriptedBoxes boxes;
    // One millisecond under two minutes passes without a question, and so does -1 when the last
    // argument allows it.
    EXPECT_TRUE(confirmLongTime(nullptr, 119999) && confirmLongTime(nullptr, -1, true));
    EXPECT_FALSE(confirmLongTime(nullptr, -1));
    EXPECT_FALSE(confirmLongTime(nullptr, 120000));
    // Reads the last box shown, so the call with 120000 has to come directly before it.
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr(" 120.0秒"));
}

TEST(SettingDialogs, ARefusedTextStaysTypedInTheOpenDialog) {
    ScriptedBoxes boxes;
    // The check returns the words of the refusal, or nullopt to accept the text.
    const TextSetting setting{.name = "タイトル", .refusal = [](const FCString& typed) {
                                  return typed.startsWith(" ") ? std::optional<FCString>("空白で始まります")
                                                               : std::nullopt;
                              }};
    // Filled only when the modal call returns, so it is compared after driveDialog and not inside
    // the callback.
    std::optional<FCString> stored;
    driveDialog([&] { stored = editTextSetting(nullptr, setting, "old"); },
                [&](DrivenDialog& d) {
                    d.type(1270, " 表");
                    d.ok();
                    EXPECT_TRUE(d.isOpen());
                    EXPECT_EQ(d.text(1270), " 表");
                    EXPECT_EQ(boxes.lastText(), "空白で始まります");
                    d.type(1270, "表");
                    d.ok();
                });
    EXPECT_EQ(stored, FCString("表"));
}

/// The help pages that the editor's texts name, as paths below the help folder. A text names a page as
/// "help/GLOSSARY/x.html", "GLOSSARY/x.html", "http://help/index.html", or by its name alone, as in
/// "用語集の x.html" or after a literal that was broken off at "GLOSSARY/": such a page is one of the glossary.
void addLinkedHelpPages(const std::string& folder, std::set<std::string>& pages) {
    // Group 1 is the help/ prefix, group 2 the subfolder and group 3 the page itself. It is static
    // so that the recursion through the folders compiles it once.
    static const std::regex kLink(R"((help/)?(?:(GLOSSARY|TUTOR)/)?([A-Za-z][\w.]*\.html))");
    for (const FCPathName& entry : listFolder(folder)) {
        const std::string path = entry.c_str();
        // listFolder marks a folder by a trailing backslash, which also lets the path be passed on
        // as it is.
        if (path.ends_with('\\')) {
            addLinkedHelpPages(path, pages);
            continue;
        }
        const std::string source(asText(readWholeFile(path)));
        // A plain search skips files without any page before the slower expression runs over the
        // whole text.
        if (source.find(".html") == std::string::npos)
            continue;
        for (std::sregex_iterator link(source.begin(), source.end(), kLink), end; link != end; ++link) {
            // The end of a longer name, such as "x.screenplay.html", is no page.
            if (link->position() > 0 && source[link->position() - 1] == '.')
                continue;
            const std::ssub_match &atTop = (*link)[1], &part = (*link)[2];
            // A named subfolder wins, a bare help/ means the top folder, and a name alone means
            // the glossary: "help/TUTOR/x.html" gives "TUTOR\x.html", "help/index.html" gives
            // "index.html" and "x.html" gives "GLOSSARY\x.html".
            const std::string place = part.matched ? part.str() + "\\" : atTop.matched ? "" : "GLOSSARY\\";
            pages.insert(place + (*link)[3].str());
        }
    }
}

TEST(HelpPages, AreInstalledForEveryLinkInTheEditorsTexts) {
    std::set<std::string> pages;
    addLinkedHelpPages(sourcePath("editor\\"), pages);
    // Pages known to be named in the texts must be among those found; without this, a scan that
    // found nothing would let the loop below pass.
    EXPECT_THAT(pages, testing::IsSupersetOf({"index.html", "TUTOR\\newProject.html", "GLOSSARY\\format.calc.html",
                                              "GLOSSARY\\fontSetting.html", "GLOSSARY\\expl.screen.html",
                                              "GLOSSARY\\format.animationSeq.html"}));
    for (const std::string& page : pages)
        EXPECT_TRUE(FCPathName(productPath("help\\" + page).c_str()).exists()) << page;
}

TEST(HelpPane, IsReusedAndComesBackWhereItWas) {
    TestEditor editor;
    HelpPane pane(editor);
    // Help for a command does not open the pane by itself; showPage() does.
    pane.showCommandHelp(CMD_BLOCK, true);
    EXPECT_FALSE(pane.hwnd);
    pane.showPage({"一", "first"});
    const HWND window = pane.hwnd;
    pane.showPage({"HELP", "【0xFF0000】赤【-1】 http://help/index.html", "more"});
    EXPECT_EQ(pane.hwnd, window);
    EXPECT_EQ(pane.text(HelpPane::Text), "赤 http://help/index.html");
    // Setting a new text must not leave it selected, neither in a reused window nor in a reopened
    // one.
    EXPECT_EQ(pane.sendItem(HelpPane::Text, EM_SELECTIONTYPE), SEL_EMPTY);
    checkLayout(window);

    // The size is 500 by 220 from 100,120, so the reopened window is expected to reach to 600,340.
    MoveWindow(window, 100, 120, 500, 220, TRUE);
    pane.end(IDCANCEL);
    pane.showPage({"HELP", "again"});
    RECT rect{};
    GetWindowRect(pane.hwnd, &rect);
    EXPECT_EQ(FCRect(rect), FCRect(100, 120, 600, 340));
    EXPECT_EQ(pane.sendItem(HelpPane::Text, EM_SELECTIONTYPE), SEL_EMPTY);
}

TEST(ThumbnailPicker, OffersSixteenEvenWithoutTheirPreviews) {
    std::vector<ThumbnailChoice> thumbnails;
    // There are twenty choices, 300 to 319, but only sixteen buttons; the last button, at offset
    // 15, therefore answers 315. None of the pictures is created, so the choice must work without
    // them.
    for (int id = 300; id < 320; ++id)
        thumbnails.push_back({id, "missing.bmp", FCString::format("%04d.zup", id)});
    driveDialog([&] { EXPECT_EQ(runThumbnailPicker(nullptr, thumbnails), 315); },
                [](DrivenDialog& d) {
                    EXPECT_FALSE(d.item(kFirstThumbnailButton + 16));
                    d.click(kFirstThumbnailButton + 15);
                });
}

TEST(PickerRows, NumberBlocksAndListTemplates) {
    using Mode = LineSelectParam::Mode;
    TempProject temp;
    // Blocks without a number continue from the one before: the first gets 1, and the one after 5
    // gets 6. The two functions differ in the second field of their text, and targetsOnly keeps
    // the one with 1.
    const LineList lines = {Line(CMD_BLOCK), Line(CMD_BLOCK, 5), Line(CMD_BLOCK), Line(CMD_FUNC, 7, "7,0", "", 0, 1),
                            Line(CMD_FUNC, 8, "8,1", "", 0, 1)};
    // Joins the rows into one text, so a single comparison covers keys, wording, order and count.
    // For lines, the key is the index in the list.
    const auto shown = [&](const LineSelectParam& param) {
        FCString text;
        for (const PickerRow& row : fillPicker(temp.project, lines, param))
            text += row.key + ":" + row.text + "|";
        return text;
    };
    EXPECT_EQ(shown({}), "0:BID：1 |1:BID：5 |2:BID：6 |");
    EXPECT_EQ(shown({.type = CMD_FUNC, .targetsOnly = true}), "4:BID：8 |");

    const ProjectPaths& paths = temp.project.paths();
    FCString("x").saveFile(paths.getFastcardFilePath("z", "", true, true));
    // Saved as b before a to show that the list is sorted. The card "c" lies in a group, so it is
    // missing from the plain list, but its group is listed.
    for (const auto& [name, group] : {std::pair{"b", ""}, {"a", ""}, {"c", "表"}})
        FCString("x").saveFile(paths.getFastcardFilePath(name, group, false, true));
    EXPECT_EQ(shown({Mode::Fastcards}), "GLB:z|LOC:a|LOC:b|");
    EXPECT_EQ(shown({Mode::ProjectGroups}), "LOC:標準グループ|LOC:表|");
    EXPECT_TRUE(shown({Mode::UserMenu}).endsWith("|31:ユーザー定義 24|"));
}

TEST(LinePictures, ComeFromTheNearestMatchingLine) {
    TempProject temp;
    const ProjectPaths& paths = temp.project.paths();
    const LineList lines = {Line(CMD_DRAW, 0, "300,9"), Line(CMD_CREATECLIPPER, -1, "2,0,1,9,res\\a,b.zup"),
                            Line(CMD_BILLBOARD, 0, "10,4,301,0,0,0,64,48"), Line(CMD_BILLBOARD, 0, "1,4,301"),
                            Line(CMD_DRAW, 0, "5,32793")};
    EXPECT_EQ(lastDrawnCgPath(paths, lines, 4), paths.getCgPath(300));
    EXPECT_EQ(lastDrawnCgPath(paths, lines, 5), "");
    // The file is the last field and takes the rest of the text, so the comma in "a,b.zup" belongs
    // to the name.
    EXPECT_EQ(clipperFilePath(paths, lines, 2, 5), temp.folder.path("game\\res\\a,b.zup"));
    EXPECT_EQ(clipperFilePath(paths, lines, 3, 5), "");
    EXPECT_EQ(billboardPicture(paths, lines, 4, 3).path, paths.getCgPath(301));
    // The nearest line for 4 is now the one that begins with 1. It gives no picture although it
    // also holds 301, and the earlier match is not used instead.
    EXPECT_EQ(billboardPicture(paths, lines, 4, 5).path, "");
}

TEST(FileRoutines, CompareScenesByTheirCommands) {
    TempProject temp;
    const Line wait(CMD_WAIT, 1, "100");
    EXPECT_EQ(nodePathText(temp.addScene("a", {wait})), "group/a");
    // The extra empty line is the only difference from "a"; it does not count unless the third
    // argument is true.
    temp.addScene("b", {Line(), wait});
    temp.addScene("c", {Line(CMD_WAIT, 1, "200")});
    const auto path = [&](const char* name) {
        return temp.project.paths().getScenarioFilePath(ScenarioFile::Staging, name);
    };
    EXPECT_EQ(compareStagingFiles(path("a"), path("b")), StagingComparison::Equal);
    EXPECT_EQ(compareStagingFiles(path("a"), path("b"), true), StagingComparison::Different);
    EXPECT_EQ(compareStagingFiles(path("a"), path("c")), StagingComparison::Different);
    // Scene "d" was never added, and a missing file is told apart from a different one.
    EXPECT_EQ(compareStagingFiles(path("a"), path("d")), StagingComparison::SecondMissing);
}

class EditOnly : public LayoutDialog {
    Layout layout() override { return row(edit(100), button(101, "<<"), button(102, ">>")); }
};

TEST(DialogItems, GiveASelectionInBytesAndUndoItsText) {
    EditOnly dialog;
    dialog.create(nullptr);
    const ProjectSettings settings;
    dialog.setText(100, "表aチ");
    EXPECT_FALSE(getEditSelection(dialog, 100, settings));
    // With the last argument true, no selection means the whole text: 表 and チ take two bytes each
    // and "a" one, which makes 5.
    EXPECT_EQ(getEditSelection(dialog, 100, settings, true), (EditSelection{0, 5}));
    // The wide message counts characters, so 1 to 2 selects the "a"; in bytes it starts after the
    // two of 表, which gives 2 to 3.
    SendMessageW(dialog.item(100), EM_SETSEL, 1, 2);
    EXPECT_EQ(getEditSelection(dialog, 100, settings), (EditSelection{2, 3}));

    ItemTextHistory history(dialog, 100, 101, 102);
    // Keeps the text as it is now, so it must come before the change that undo() is to take back.
    history.pushUndoText();
    dialog.setText(100, "new");
    history.undo();
    // With the single step taken back there is nothing left to undo and its button goes grey;
    // redo() then does the same to the other button.
    EXPECT_TRUE(dialog.text(100) == "表aチ" && dialog.isItemDisabled(101));
    history.redo();
    EXPECT_TRUE(dialog.text(100) == "new" && dialog.isItemDisabled(102));
}

}  // namespace

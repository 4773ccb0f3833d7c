/*
 * Checks the ways lines get into a scene, from scenario text, dialogs, macros, fastcards, dropped
 * files, the clipboard and layouts, and how lines leave it again as script source. Most tests open
 * a view, run one insertion and compare the texts of the rows, while the last ones call the
 * converters without a window. Files dropped from inside the game folder become lines, and
 * resources from elsewhere are copied or registered first. Dialog scripts and queued box answers
 * must match the order in which the insertion asks, since it waits for each one.
 */
#include "editor/lineedit/dropped_files.h"
#include "editor/lineedit/layout_commands.h"
#include "editor/lineedit/stored_lines.h"
#include "editor/model/export/script_source.h"
#include "editor/model/project/chart_node.h"
#include "editor/model/scene/character_lists.h"
#include "editor/model/scene/fastcard.h"
#include "editor/model/scene/scenario_text.h"
#include "editor/model/scene/system_lines.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/clipboard.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface24.h"
#include "tests/editor/lineedit/view_fixture.h"
#include "tests/support/locations.h"
#include "tests/support/wave_files.h"

using testing::ElementsAre;
using Line = UxQuilletEditData;

class Inserting : public ViewFixture {
protected:
    // The characters are defined before a test begins, because the conversions look up names such
    // as omote and chika there.
    Inserting() { editor.defineCharacters(); }

    LineList convert(const char* text) {
        return convertScenarioText(editor.project(), text, Indentation::FollowBraces);
    }
};

TEST_F(Inserting, ConvertsEachFormOfScenarioText) {
    // Speech has several notations that end in the same kind of line. A backtick becomes a
    // full-width one, since it separates the fields of stored lines. In Shift_JIS チ and ～ end in
    // that very byte, and must come through whole.
    const struct {
        const char* source;
        CommandType type;
        const char* text;
    } cases[] = {
        {"　表子.チ,`\\n～", CMD_MESSAGE, "3,-1,1,1,0,0,0,1073741824,-1,-1,0,0,表子,チ,｀\n～"},
        {"@MES.7.謎（チカ）.a.b", CMD_MESSAGE, "4,7,1,1,0,0,0,1073741824,-1,-1,0,0,謎,a.b"},
        {"omote.say(5, \"a, b\")", CMD_MESSAGE, "3,5,1,1,0,0,0,1073741824,-1,-1,0,0,表子,a, b"},
        {"omote.think(5, \"a\", \"謎\")", CMD_MESSAGE, "3,5,1,1,0,0,0,1073741824,-1,-1,0,0,謎,a"},
        {"StageDirection( 3, \"夜.\")", CMD_MESSAGE, "1,3,1,1,0,0,0,1073741824,-1,-1,0,0,記述,夜."},
        {"chika.enter(2, 6)", CMD_C_ENTER, "4,2,6,-12345,9,-1,0"},
        {"system.draw(300)", CMD_DRAW, "300,9,0,500,0,0,0,0,0,0,0,-1,-1,0,0"},
        {"@CHANGE.R1>=2,next", CMD_CHANGESCENARIO, "next,R1≧2"},
        {"@SELECT.2,65546,2,a,b", CMD_QUESTION,
         "2\t1\t10\t1\t2\t-1\t-1\t-1\t-1\t-1\t-1\t-1\ta\tb\t*\t*\t*\t*\t*\t*\t*\t*"},
        {"@SELECT.2,0,10,a", CMD_DIRECT, "@SELECT.2,0,10,a"},
        {"誰か.a", CMD_DIRECT, "誰か.a"},
    };
    for (const auto& c : cases) {
        const LineList lines = convert(c.source);
        // Asserted rather than expected, because the next lines read element 0.
        ASSERT_EQ(lines.size(), 1u) << c.source;
        EXPECT_EQ(lines[0].type, c.type) << c.source;
        EXPECT_EQ(lines[0].text, c.text);
    }
}

TEST_F(Inserting, FoldsCommentsFollowsBracesAndTakesCommandsBack) {
    const LineList lines = convert("if {\r\n//a\r\n//;b\r\n\r\n}\r\nENTRY.top");
    // The entry line moves to the front although it came last. The comments between the braces
    // fold into one line with two children, and the blank line gets no row of its own.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "top");
    EXPECT_EQ(lines[2].children.size(), 2u);
    EXPECT_EQ(lines[2].depth(), 1);
    EXPECT_EQ(lines[3].depth(), 0);

    FCString stored;
    lines[2].toText(stored);
    appendTerminatorLine(stored);
    // The stored text has no brace around it, so depth 1 can come just from the line itself; that
    // is why the indentation is kept here.
    EXPECT_EQ(convertScenarioText(editor.project(), stored, Indentation::Keep), LineList{lines[2]});
}

TEST_F(Inserting, EditsInPlaceAndMovesOn) {
    QuilletEditView& view = open({stageDirectionLine("a,b")});
    driveDialog([&] { doLineCommand(view, ViewCommand::EditInPlace, 1); },
                [](DrivenDialog& d) {
                    EXPECT_EQ(d.text(1270), "a,b");
                    d.type(1270, "表,`");
                    SendMessageA(d.hwnd, WM_COMMAND, IDOK, 0);
                });
    // The speech is the last field, so its comma needs no escape, while the backtick is widened.
    // Moving on from the last row adds an empty one and selects it.
    EXPECT_THAT(textsOf(view), ElementsAre("1,-1,1,1,0,0,0,記述,表,｀", ""));
    EXPECT_EQ(view.selectedRow(), 2);
    // One undo takes back both the text and the added row.
    view.document().undo();
    EXPECT_THAT(textsOf(view), ElementsAre("1,-1,1,1,0,0,0,記述,a,b"));
}

TEST_F(Inserting, RegistersMacrosAndFastcards) {
    QuilletEditView& view = open({comment("//表")});
    select(view, {1});
    for (const ViewCommand command : {ViewCommand::RegisterMacro, ViewCommand::RegisterFastcard}) {
        driveDialog([&] { doLineCommand(view, command); },
                    [](DrivenDialog& d) {
                        // Without a name the dialog must stay open, since the script goes on
                        // typing into it.
                        d.ok();
                        d.type(1270, "表");
                        d.ok();
                    });
    }
    runFastcardByName(view, 1, "表");
    driveDialog([&] { insertMacro(view, 1); },
                [](DrivenDialog& d) {
                    d.choose(1490, 0);
                    d.ok();
                });
    // One line was there, one comes from the fastcard and one from the macro.
    EXPECT_THAT(textsOf(view), ElementsAre("//表", "//表", "//表"));
    EXPECT_EQ(fastcardGroups(editor.project().paths()).front().files.back().name, "表");
}

TEST_F(Inserting, FillsInAFastcardAndRefusesADamagedOne) {
    QuilletEditView& view = open({comment("//end")});
    // Two parameters are defined, and the second one is worked out from the first. The formula
    // runs from left to right without precedence: for 4 it gives (4 + 1) * 2 = 10, not 6.
    const FCString rest = "\n%1.0.a.3\n%2.1.b.(%1+1*2)\n.BODY\nCMD_COMMENT`-1`0`0`0`//%1 %2`\n";
    driveDialog([&] { expandFastcard(view, 1, FCString("FASTCARD.100\nPARAM.2") + rest); },
                [this](DrivenDialog& d) {
                    // A line break would split the line that the value goes into.
                    d.type(1270, "4\r\n//x");
                    d.ok();
                    EXPECT_TRUE(d.isOpen());
                    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("改行"));
                    d.type(1270, 4);
                    d.ok();
                });
    // A count that differs from the two definitions, or is negative, marks the card as damaged. It
    // is refused before any dialog opens, and the scene keeps its lines.
    for (const char* count : {"1", "3", "-1"})
        expandFastcard(view, 1, FCString("FASTCARD.100\nPARAM.") + count + rest);
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("壊れています"));
    EXPECT_THAT(textsOf(view), ElementsAre("//4 10", "//end"));
}

TEST_F(Inserting, DroppedFilesBecomeLinesInOrder) {
    QuilletEditView& view = open({comment("//end")});
    const FCString game = editor.project().paths().getProjectPath(ProjectFolder::Game);
    const FCString files[] = {game + "表.OGG", game + "a.v", game + "res\\g\\ev\\300.zup"};
    // Row -1 means the end of the scene. A line added there leaves an empty row below it, which
    // the next file fills, so a single empty row remains after three files.
    dropFiles(view, -1, files);
    EXPECT_THAT(textsOf(view),
                ElementsAre("//end", "1,表.OGG", "3,a.v", "300,9,0,300,0,0,0,0,0,800,600,-1,-1,65536,0,0", ""));
}

TEST_F(Inserting, FilesDroppedOnALineKeepTheOrderOfTheDrop) {
    const FCString events = editor.project().paths().getProjectPath(ProjectFolder::Game) + "res\\g\\ev\\";
    // Writes a fastcard without parameters, so it opens no dialog; its one comment names the file
    // and so shows where each card ended up.
    const auto card = [&](const char* name) {
        return editor.folder.write(name,
                                   FCString("FASTCARD.100\nPARAM.0\n.BODY\nCMD_COMMENT`-1`0`0`0`//") + name + "`\n");
    };
    const auto text = [&](const char* name) { return editor.folder.write(name, FCString("//") + name + "\r\n"); };
    // The text of a picture's line. The file 0301.zup gives the number 301, without the leading
    // zero.
    const auto draw = [](int id) { return std::to_string(id) + ",9,0,300,0,0,0,0,0,800,600,-1,-1,65536,0,0"; };
    const auto chooseScenario = [](DrivenDialog& d) {
        d.click(1585);
        d.ok();
    };
    const struct {
        std::vector<FCString> files;
        std::vector<std::string> texts;
        // How many files open the dialog that asks for the kind of text; each of those needs a
        // script of its own.
        int textDialogs = 0;
    } cases[] = {
        {{events + "0301.zup", events + "0302.zup", events + "0303.zup"}, {draw(301), draw(302), draw(303)}},
        {{card("a.zev"), card("b.zev"), card("c.zev")}, {"//a.zev", "//b.zev", "//c.zev"}},
        {{events + "0301.zup", card("b.zev"), events + "0303.zup"}, {draw(301), "//b.zev", draw(303)}},
        {{text("a.txt"), text("b.txt")}, {"//a.txt", "//b.txt"}, 2},
    };
    for (const auto& c : cases) {
        // The index of the case, taken from its address, gives each one a scene of its own, so no
        // rows carry over.
        const std::string scene = "drop" + std::to_string(&c - cases);
        SCOPED_TRACE(scene);
        QuilletEditView& view = open({comment("//top"), comment("//end")}, scene.c_str());
        const std::vector<DialogScript> dialogs(c.textDialogs, chooseScenario);
        // Each file has to go below the lines of the one before it. If all were inserted at row 2,
        // they would end up in reverse.
        driveDialogs([&] { dropFiles(view, 2, c.files); }, dialogs);
        std::vector<std::string> expected = {"//top"};
        expected.insert(expected.end(), c.texts.begin(), c.texts.end());
        expected.push_back("//end");
        EXPECT_EQ(textsOf(view), expected);
    }
}

TEST_F(Inserting, AFileThatCannotBeReadEndsTheDropAndLeavesTheFilesAfterIt) {
    const auto card = [&](const char* name) {
        return editor.folder.write(name,
                                   FCString("FASTCARD.100\nPARAM.0\n.BODY\nCMD_COMMENT`-1`0`0`0`//") + name + "`\n");
    };
    const FCString first = card("a.zev");
    // The missing file stands in the middle, so the test sees both that the first card stays and
    // that the third is not read.
    const FCString files[] = {first, FCPathName(first).getFolder() + "gone.zev", card("c.zev")};
    QuilletEditView& view = open({comment("//end")});
    dropFiles(view, -1, files);  // the box that names the missing file is declined
    EXPECT_THAT(textsOf(view), ElementsAre("//end", "//a.zev"));
    EXPECT_THAT(boxes.texts(), ElementsAre(testing::HasSubstr("gone.zev")));
}

TEST_F(Inserting, OnlyResourceLinesAndCreatedCharactersOfADropSelectTheDropRow) {
    const FCString game = editor.project().paths().getProjectPath(ProjectFolder::Game);
    const FCString card = editor.folder.write("a.zev", "FASTCARD.100\nPARAM.0\n.BODY\nCMD_COMMENT`-1`0`0`0`//a`\n");
    const struct {
        std::vector<FCString> files;
        // Row 1 means the selection was left alone, and row 2 that the drop row was selected. One
        // sound among the files is enough for the latter.
        int selected;
    } cases[] = {
        {{card}, 1},
        {{game + "res\\g\\ev\\0301.zup"}, 1},
        {{game + "a.ogg"}, 2},
        {{card, game + "a.ogg"}, 2},
    };
    for (const auto& c : cases) {
        const std::string scene = "select" + std::to_string(&c - cases);
        SCOPED_TRACE(scene);
        QuilletEditView& view = open({comment("//top"), comment("//end")}, scene.c_str());
        // Selected away from the drop row, or the two outcomes could not be told apart.
        select(view, {1});
        dropFiles(view, 2, c.files);
        EXPECT_EQ(view.selectedRow(), c.selected);
    }
}

TEST_F(Inserting, WhatIsDroppedOnTheEntryLineGoesBelowIt) {
    const FCString game = editor.project().paths().getProjectPath(ProjectFolder::Game);
    const struct {
        FCString file;
        const char* text;
    } cases[] = {
        {game + "表.OGG", "1,表.OGG"},
        {game + "res\\g\\ev\\300.zup", "300,9,0,300,0,0,0,0,0,800,600,-1,-1,65536,0,0"},
        {editor.folder.write("card.zev", "FASTCARD.100\nPARAM.0\n.BODY\nCMD_COMMENT`-1`0`0`0`//表`\n"), "//表"},
    };
    QuilletEditView& view = open({comment("//end")});
    for (const auto& c : cases) {
        dropFiles(view, 0, std::span(&c.file, 1));
        // The entry line must remain the first row. The save that follows has to succeed without a
        // message.
        EXPECT_TRUE(isSystemLine(view.lines().front(), kEntryLine)) << c.text;
        EXPECT_THAT(textsOf(view), ElementsAre(c.text, "//end"));
        EXPECT_TRUE(view.saveScene()) << c.text;
        EXPECT_THAT(boxes.texts(), testing::IsEmpty());
        // Goes back to the single line for the next case; the save in between does not end the
        // history.
        view.document().undo();
    }
}

TEST_F(Inserting, ADroppedTextIsReadAsTheKindThatIsChosen) {
    // Ids of the buttons that choose how a dropped text is read.
    constexpr int kScenario = 1585, kBodies = 1596, kCgMode = 1607, kCharacters = 1613;
    // lineCount covers the lines made from the file, and lastText is the last of them. One CG line
    // makes three rows, while the character list makes one, as its line with a semicolon is
    // skipped.
    const struct {
        int kind;
        const char* contents;
        std::size_t lineCount;
        const char* lastText;
    } cases[] = {
        {kScenario, "//a\r\nomote.leave()\r\n", 2, "3,9"},
        {kBodies, "3-1-0,5,-6\r\na,b\r\n9-2\r\nc\r\n", 2, "9,2,0,-1,0,0,-12345,-12345,c"},
        {kCgMode, "1,20,3,4,表.zup,7,x,y\r\n", 3, "42,-1,2,7,y"},
        {kCharacters, ";note\r\n3\tx  表子 2\t7\r\n", 1, "3,2,7,表子,,,,,,,,,,"},
    };
    QuilletEditView& view = open({comment("//end")}, kCharacterSceneName);
    const FCString files[] = {editor.folder.path("list.txt")};
    for (const auto& c : cases) {
        editor.folder.write("list.txt", c.contents);
        driveDialog([&] { dropFiles(view, 1, files); },
                    [&](DrivenDialog& d) {
                        // This choice is preset in the character scene, so each case clicks its
                        // own.
                        EXPECT_TRUE(d.isChecked(kBodies));
                        d.click(c.kind);
                        d.ok();
                    });
        // The added 1 is the "//end" row. As the drop is on row 1, the new lines come before it,
        // and the last of them has index lineCount - 1.
        ASSERT_EQ(textsOf(view).size(), c.lineCount + 1) << c.contents;
        EXPECT_EQ(textsOf(view)[c.lineCount - 1], c.lastText);
        // The dialog disables its owner while it is up; the view must take input again afterwards.
        EXPECT_TRUE(IsWindowEnabled(view.handle));
        view.document().undo();
    }
}

TEST_F(Inserting, DroppedResourcesAreCopiedAndOnlyCopiesCounted) {
    QuilletEditView& view = open({comment("//end")});
    const ProjectPaths& paths = editor.project().paths();
    std::vector<FCString> files;
    // These files lie outside the game folder, so they are copied there instead of becoming lines.
    for (const char* name : {"123.zup", "400.dlt", "op.mpg", "1234.v"}) {
        editor.folder.write(name, name);
        files.emplace_back(editor.folder.path(name));
    }
    boxes.answers = {IDYES, IDYES};  // copy in one go; make the folder
    dropFiles(view, -1, files);
    for (const FCString& copy : {paths.getCgFolder(123) + "123.zup", paths.getCgFolder(400) + "400.dlt",
                                 paths.getCgFolder(ProjectPaths::kNoId) + "op.mpg", FCString(paths.getVoicePath(1234))})
        EXPECT_TRUE(isFile(copy)) << copy.c_str();
    EXPECT_EQ(
        boxes.lastText(),
        "1個のＣＧを処理しました。\n1個のDLTを処理しました。\n1個のMPGを処理しました。\n1個の音声を処理しました。\n");

    // No answer is queued this time, so the DLT and MPG files already there are kept and not
    // counted. The voice is processed again and is the one file in the report.
    dropFiles(view, -1, std::span(files).subspan(1));  // declines to overwrite
    EXPECT_EQ(boxes.lastText(), "1個の音声を処理しました。\n");
}

TEST_F(Inserting, DroppedPicturesAndSoundsAreRegistered) {
    QuilletEditView& view = open({comment("//end")});
    const ProjectPaths& paths = editor.project().paths();
    FCVSurface24 picture(800, 600);
    picture.fill(RGB(10, 200, 30));
    // The empty write creates the folder and gives the path; the picture is then written over it.
    // The file with the underscore lies beside the dropped one and is not dropped itself.
    for (const char* name : {"drawn\\0300.png", "drawn\\0300_.png"})
        writePngFile(editor.folder.write(name, ""), picture, true);
    const std::string recorded = waveFile(Samples(8, 100));
    const FCString files[] = {editor.folder.path("drawn\\0300.png"), editor.folder.write("door.wav", recorded)};
    boxes.answers = {IDYES};  // make the CG folder
    const auto registerPicture = [](DrivenDialog& d) {
        EXPECT_EQ(d.title(), "画像データの作成");
        d.click(1078);
        d.ok();
    };
    const auto registerSound = [](DrivenDialog& d) {
        EXPECT_EQ(d.title(), "サウンドリソースの登録");
        // The number 12 becomes the three-digit file name 012.wav.
        d.type(1271, 12);
        d.ok();
    };
    // The scripts are in the order of the files, because each file opens its dialog in turn.
    driveDialogs([&] { dropFiles(view, -1, files); }, {registerPicture, registerSound});
    // The picture is converted but must keep each pixel, whereas the sound is compared byte for
    // byte.
    EXPECT_TRUE(FCVSurface24(paths.getCgPath(300).c_str()).samePixels(picture));
    EXPECT_EQ(editor.folder.read("game\\res\\s\\e\\012.wav"), recorded);
    EXPECT_THAT(boxes.texts(), testing::Contains(testing::HasSubstr("効果音データベースファイルを修正しますか")));
    EXPECT_EQ(boxes.lastText(), "1個のＣＧを処理しました。\n1個の効果音を処理しました。\n");
    EXPECT_THAT(textsOf(view), ElementsAre("//end"));
}

TEST_F(Inserting, DroppedFilesThatNothingRegistersAreNamedInTheHelpPane) {
    QuilletEditView& view = open({comment("//end")});
    std::vector<FCString> files;
    for (const char* name : {"theme.mp3", "theme.opus", "clip.avi", "clip.wmv", "clip.m1v", "tool.exe"})
        files.emplace_back(editor.folder.write(name, std::string(64, '\x47')));
    dropFiles(view, -1, files);
    // One page lists all six files, rather than a page or a box for each.
    ASSERT_EQ(editor.helpPages.size(), 1u);
    const std::string said = editor.helpPages[0].text.c_str();
    for (const char* name : {"theme.mp3", "theme.opus", "clip.avi", "clip.wmv", "clip.m1v", "tool.exe"})
        EXPECT_THAT(said, testing::HasSubstr(std::string("  ") + name + "\n"));
    EXPECT_THAT(said, testing::HasSubstr("ドロップでは登録されません"));
    EXPECT_THAT(said, testing::HasSubstr("効果音（wav）"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_THAT(textsOf(view), ElementsAre("//end"));
}

// A voice is copied as it is, so one that the game would play as silence is left where it is, and named with why.
TEST_F(Inserting, DroppedVoicesThatTheGameCannotPlayAreNamedAndNotCopied) {
    QuilletEditView& view = open({comment("//end")});
    const ProjectPaths& paths = editor.project().paths();
    const std::string opus = sourceBytes("tests/lib/media/sound/fixtures/opus.ogg");
    // An Ogg Opus file, an empty file and one of 64 zero bytes. The first two are refused; the
    // third is copied, so contents that are merely unknown do not count as unplayable.
    const FCString files[] = {editor.folder.write("1201.v", opus), editor.folder.write("1202.v", ""),
                              editor.folder.write("1203.v", std::string(64, '\0'))};
    dropFiles(view, -1, files);
    EXPECT_FALSE(fileExists(paths.getVoicePath(1201)));
    EXPECT_FALSE(fileExists(paths.getVoicePath(1202)));
    EXPECT_TRUE(isFile(paths.getVoicePath(1203)));
    EXPECT_EQ(boxes.lastText(), "1個の音声を処理しました。\n");
    ASSERT_EQ(editor.helpPages.size(), 1u);
    const std::string said = editor.helpPages[0].text.c_str();
    EXPECT_THAT(said, testing::HasSubstr("次のファイルは、ゲームで再生できないため、登録されません。\n"));
    EXPECT_THAT(said, testing::HasSubstr("  1201.v：Ogg Opusです。"));
    EXPECT_THAT(said, testing::HasSubstr("  1202.v：0バイト"));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("1203.v")));
    // Refused voices are named under a heading of their own and not among the kinds that a drop
    // does not register.
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("ドロップでは登録されません")));
}

TEST_F(Inserting, ADroppedCorrectionKeepsUnsavedEdits) {
    QuilletEditView& view = open({Line(CMD_DEFCHARACTER, -1, "3,1,2,-1,5,6,a")}, kCharacterSceneName);
    // The edit lives until the end of this statement, which closes the step, so the new line is in
    // the scene but not yet saved when the correction arrives.
    SceneEdit(view.document(), "add").insertLine(SceneEdit::kAppend, comment("//new"));
    editor.folder.write("fix.txt", "3\t1\t-12345\t-12345\t9\r\n");
    const FCString files[] = {editor.folder.path("fix.txt")};
    boxes.answers = {IDYES};
    driveDialog([&] { dropFiles(view, -1, files); },
                [](DrivenDialog& d) {
                    d.click(1612);
                    d.ok();
                });
    // The correction for character 3, body 1 gives 9 in place of 5. It has no column for the next
    // value, so 6 stays. The unsaved line is still there.
    EXPECT_THAT(textsOf(view), ElementsAre("3,1,2,-1,9,6,-12345,-12345,a", "//new"));
    EXPECT_THAT(editor.folder.read("game\\sce\\defChara.sce"), testing::HasSubstr("3,1,2,-1,9,6,"));
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("defCharaCorrectLog.txt"));
}

TEST_F(Inserting, TextOnTheClipboardIsPastedOnceAndScriptTextCopied) {
    QuilletEditView& view = open({Line(CMD_STOPENV, -1, "5")});
    select(view, {1});
    doLineCommand(view, ViewCommand::Copy);
    doLineCommand(view, ViewCommand::CopyScriptText);
    EXPECT_EQ(FCClipboardText(view.handle).getText(), "system.stopEnv(5);\n");

    FCClipboardText(view.handle).setText("//表\r\n");
    // The first paste takes the newer clipboard text, giving "//表" above "5". The second falls
    // back to the line copied earlier and puts "5" above both.
    for (int paste = 0; paste < 2; ++paste)
        doLineCommand(view, ViewCommand::Paste, 1);
    EXPECT_THAT(textsOf(view), ElementsAre("5", "//表", "5"));
}

TEST_F(Inserting, APastedEntryLineDoesNotRedirectTheSave) {
    QuilletEditView& source = open({comment("//a")}, "a");
    QuilletEditView& target = open({comment("//b")}, "b");
    // Row 0 is the entry line of the source, which goes into the copy along with the comment.
    select(source, {0, 1});
    doLineCommand(source, ViewCommand::Copy);
    doLineCommand(target, ViewCommand::Paste, 0);
    ASSERT_TRUE(target.saveScene());
    EXPECT_FALSE(editor.folder.exists("game\\sce\\a.sce"));
    EXPECT_TRUE(editor.folder.exists("game\\sce\\b.sce"));
    // The pasted entry line is left out, so the scene keeps its own.
    EXPECT_THAT(textsOf(target), ElementsAre("//a", "//b"));

    // The text of the entry line names the file that a save writes, which is why a foreign one
    // would send the save to another scene's file.
    SceneEdit(target.document(), "entry").changeLine(0)->setText("free");
    ASSERT_TRUE(target.saveScene());
    EXPECT_TRUE(editor.folder.exists("game\\sce\\free.sce"));
}

TEST_F(Inserting, UndoKeepsTheNewNameOfARenamedScene) {
    QuilletEditView& view = open({comment("//a")});
    // This step is taken under the old name, so undoing it could bring the old entry line back and
    // save under the old name.
    doLineCommand(view, ViewCommand::InsertBlankLine, 1);
    view.node()->name = "renamed";
    views.refreshNodeLinkLines(view.nodeSerial());
    doLineCommand(view, ViewCommand::Undo);
    ASSERT_TRUE(view.saveScene());
    EXPECT_THAT(editor.folder.list("game\\sce"), ElementsAre("renamed.sce"));
}

TEST_F(Inserting, GoingBackToTextManagementNeedsAYesAndLeavesABackup) {
    QuilletEditView& view = open({comment("//a")});
    const UxChartNode& node = *view.node();
    // Nothing is queued, so the question is not answered with Yes, and both the staging file and
    // the rows must stay.
    doLineCommand(view, ViewCommand::SwitchToTextManagement);
    EXPECT_TRUE(editor.folder.exists("ide\\data\\pln\\scene.pln"));
    EXPECT_THAT(textsOf(view), ElementsAre("//a"));
    // The question says that the scene's lines will be lost: Enter keeps them.
    EXPECT_EQ(boxes.shown.back().style & MB_DEFMASK, UINT(MB_DEFBUTTON2));

    boxes.answers = {IDYES};
    doLineCommand(view, ViewCommand::SwitchToTextManagement);
    // The view closes through a message, so the checks have to wait for it.
    pumpMessages();
    EXPECT_FALSE(editor.folder.exists("ide\\data\\pln\\scene.pln"));
    // The staging file is moved aside rather than lost: a backup folder named after the scene has
    // to hold something.
    EXPECT_THAT(editor.folder.list("ide\\data\\pln\\backup\\scene"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(node.progress(), 12);
    EXPECT_TRUE(views.all().empty());
}

TEST_F(Inserting, BuildsTheLinesOfALayout) {
    using enum ViewCommand;
    // One layout serves all the cases. Its second part is background 300 at 10, 20 with a size of
    // 400 by 300, values that come back in the expected texts.
    const DefCharaCorrect layout = DefCharaCorrect::parse(
        "4,0;300,10,20,400,300;2,3,1,2,4,5,6,70,80,4,0,1,8,0,0,90,95;1,7,3,1,2,4,5,6,0,0;0;255,6,1,2,3,4,5,6");
    // A character slot without a character. The texts with poses have five slots: one for the
    // layout's character and four of these.
    const std::string unused = ",-1,0,0,0,0,-12345,-12345";
    const std::string poses = ",3,1,2,4,-1,5,6,4,0,1,8,-1,0,0" + unused + unused + unused + unused;
    const struct {
        ViewCommand command;
        int lineCount;
        std::string firstText;
    } cases[] = {
        {LayoutFaceUp, 1,
         "1887518720,700,0,0,-1.0-699,0,0,-1,-1,0,400,*,350,0,0,-1,-1,16,300,10,20,400,300,0,0,*" + poses},
        {LayoutScene700, 1, "1619001731,700,0.800,400,*,300,10,20,400,300" + poses},
        {LayoutEnterAll, 1,
         "2,3,1,2,4,-1,-12345,5,6,4,0,1,8,-1,-12345,0,0,-1,0,0,0,0,0,0,0,-1,0,0,0,0,0,0,0,-1,0,0,0,0,0,0,0,-1,0,0,0,0,"
         "0,0,0,"
         "700,-1.0-699,350"},
        {LayoutEnter, 2, "3,1,2,4,9,-1,-1,-1,-12345,5,6"},
        {LayoutMove, 2, "3,400,0,0,0,0,4,0"},
        {LayoutBackgroundAndEnter, 3, "300,9,0,400,0,0,0,10,20,400,300,-1,-1,65536,0,0"},
        {LayoutMoveBackgroundAndLayers, 7, "10,20,400,300,1200,0,0,1"},
        {LayoutZoomSnap, 1, "700,1,2,3,4,0,700,9,5,6,300"},
        {LayoutFace, 1, "7,3,1,2,4,5,6,9,200"},
        {LayoutFaceWithoutPosition, 1, "7,3,1,2,-12345,-12345,-12345,9,200"},
    };
    for (const auto& c : cases) {
        SceneDocument document({comment("//end")});
        LayoutLines lines(document, editor.project(), 0, layout);
        buildLayoutLines(lines, c.command);
        // The "//end" row is subtracted. This document is built without an entry line, so the new
        // lines start at index 0. Just the first text is compared; the count stands for the
        // others.
        EXPECT_EQ(document.rowCount() - 1, c.lineCount) << c.firstText;
        EXPECT_EQ(document.lines()[0].text.c_str(), c.firstText);
    }
}

TEST_F(Inserting, CorrectsCharacterBodies) {
    const CorrectedScene result = applyCharaCorrections(
        editor.project(), "#102,0\nCMD_DEFCHARACTER`-1`0`0`0`3,1,2,-1,5,6,a,b`\n", "3\t1\t-12345\t-12345\t9\n4\t1\n");
    // The corrected line also gets a note with the character, body, block and new values after its
    // last separator.
    EXPECT_THAT(result.text.c_str(),
                testing::HasSubstr("`3,1,2,-1,9,6,-12345,-12345,a,b`CID:3 表子, body：1, block:2, 補正：9,6"));
    // The log has one entry for each correction. Character 4 is not in the data, so it is reported
    // and not added.
    EXPECT_EQ(result.log, "CID:3 BID:1 > 補正されました\nCID:4 BID:1 > 対象データ中に存在しません\n");
}

TEST_F(Inserting, BuildsAJointMoveAsOneStep) {
    SceneDocument document({comment("//end")});
    {
        // The inner block ends this object before the history is read, so the lines it inserted
        // are complete as one step.
        LayoutLines lines(document, editor.project(), 0, DefCharaCorrect::parse("0,0;300,0,0,0,0;1,3,1,2,4;0"));
        buildLayoutLines(lines, ViewCommand::LayoutMoveBackgroundAndCharacters);
    }
    std::vector<CommandType> types;
    for (const Line& line : document.lines())
        types.push_back(line.type);
    EXPECT_THAT(types, ElementsAre(CMD_ENTERCLIP, CMD_EXECMOVECHARACTERS, CMD_INIT, CMD_ENTERSKIPBLOCK,
                                   CMD_EXITMOVECHARACTERS, CMD_LEAVECLIP, CMD_LEAVESKIPBLOCK, CMD_COMMENT));
    EXPECT_EQ(document.lines()[0].text, "0,0,800,600,10000,0,0,0");
    EXPECT_EQ(document.lines()[1].text, "1,3,4,0,10000,-1,0,0,0,-1,0,0,0,-1,0,0,0");
    EXPECT_EQ(document.historyEntries().size(), 1u);
    // Negative counts give a layout without characters instead of being used as sizes.
    EXPECT_TRUE(DefCharaCorrect::parse("4,0;0;-5;-9").characters.empty());
}

TEST_F(Inserting, TheScriptFileIsOnlyReplacedByOneWithStatements) {
    RecordedLaunches shell;
    doLineCommand(open({Line(CMD_STOPENV, -1, "5")}, "a"), ViewCommand::ExportScript);
    // A scene with nothing but a comment yields no statement. The file from the first scene stays,
    // and no second launch takes place.
    doLineCommand(open({comment("//none")}, "b"), ViewCommand::ExportScript);
    EXPECT_EQ(editor.folder.read("cppSource.cpp"), "system.stopEnv(5);\n");
    EXPECT_EQ(shell.launches.size(), 1u);
}

TEST(ScriptSource, WritesStatements) {
    // Some fields are recomputed. The clip's last 5 is 1 + 4, written as true and filter 4; the
    // rectangle 1, 2, 3, 4 is a position and size, written as the edges 1, 2, 4, 6. Just the real
    // backslash is doubled, not the equal byte that ends 表 in Shift_JIS. A pattern count above 10
    // gives a message instead of a statement.
    const std::pair<Line, const char*> cases[] = {
        {Line(CMD_CLIP, -1, "1,2,3,4,5,6,7,5"),
         "system.clip(1, 2, 3, 4, 5, 6, 7, true, 0x00000004); // sx, sy, sw, sh, time, blur, calc, flgHQ, filter\n"},
        {Line(CMD_DEFDIALOG, -1, "表\\a"), "system.defDialog(\"表\\\\a\");\n"},
        {Line(CMD_DRAW, -1, "300,9,0,500,0,0,0,1,2,3,4,-1,-1,-1,2"),
         "system.draw(300, 0x00000009, 0, 500, 0, 0, 0, &FCRect(1, 2, 4, 6), -1, -1, 0xffffffff, 0x00000002);\n"},
        {Line(CMD_ENTERBLINK, -1, "2,-1"), "system.m_async.tmInitBlink(2);\n"},
        {Line(CMD_CTRLPARAx2, -1, "1,1,5,2,0,1,c,a,b"),
         "system.m_async.tmSetSeqAnimation(1, 2, \"a,b\", true, 2); // oid, aid, seq, flgLoop, nWaitPtn\n"},
        {Line(CMD_PREPAREPARAx2, -1, "-1,0,0,0,0,2000000000,-1"), "10 を超えるパターン数には非対応\n"},
    };
    for (const auto& [line, expected] : cases) {
        // The source is appended to what the string holds, so each case starts with an empty one.
        FCString text;
        appendCppSource(text, line);
        EXPECT_EQ(text, expected);
    }
}

#include "editor/lineedit/dropped_files.h"
#include "editor/lineedit/layout_commands.h"
#include "editor/lineedit/stored_lines.h"
#include "editor/model/export/script_source.h"
#include "editor/model/scene/character_lists.h"
#include "editor/model/scene/fastcard.h"
#include "editor/model/scene/scenario_text.h"
#include "tests/editor/lineedit/view_fixture.h"

using testing::ElementsAre;
using Line = UxQuilletEditData;

class Inserting : public ViewFixture {
protected:
    Inserting() { editor.defineCharacters(); }

    LineList convert(const char* text) {
        return convertScenarioText(editor.project(), text, Indentation::FollowBraces);
    }
};

TEST_F(Inserting, ConvertsEachFormOfScenarioText) {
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
        ASSERT_EQ(lines.size(), 1u) << c.source;
        EXPECT_EQ(lines[0].type, c.type) << c.source;
        EXPECT_EQ(lines[0].text, c.text);
    }
}

TEST_F(Inserting, FoldsCommentsFollowsBracesAndTakesCommandsBack) {
    const LineList lines = convert("if {\r\n//a\r\n//;b\r\n\r\n}\r\nENTRY.top");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "top");
    EXPECT_EQ(lines[2].children.size(), 2u);
    EXPECT_EQ(lines[2].depth(), 1);
    EXPECT_EQ(lines[3].depth(), 0);

    FCString stored;
    lines[2].toText(stored);
    appendTerminatorLine(stored);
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
    EXPECT_THAT(textsOf(view), ElementsAre("1,-1,1,1,0,0,0,記述,表,｀", ""));
    EXPECT_EQ(view.selectedRow(), 2);
    view.document().undo();
    EXPECT_THAT(textsOf(view), ElementsAre("1,-1,1,1,0,0,0,記述,a,b"));
}

TEST_F(Inserting, RegistersMacrosAndFastcards) {
    QuilletEditView& view = open({comment("//表")});
    select(view, {1});
    for (const ViewCommand command : {ViewCommand::RegisterMacro, ViewCommand::RegisterFastcard}) {
        driveDialog([&] { doLineCommand(view, command); },
                    [](DrivenDialog& d) {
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
    EXPECT_THAT(textsOf(view), ElementsAre("//表", "//表", "//表"));
    EXPECT_EQ(fastcardGroups(editor.project().paths()).front().files.back().name, "表");
}

TEST_F(Inserting, FillsInAFastcardAndRefusesADamagedOne) {
    QuilletEditView& view = open({comment("//end")});
    const FCString rest = "\n%1.0.a.3\n%2.1.b.(%1+1*2)\n.BODY\nCMD_COMMENT`-1`0`0`0`//%1 %2`\n";
    driveDialog([&] { expandFastcard(view, 1, FCString("FASTCARD.100\nPARAM.2") + rest); },
                [](DrivenDialog& d) {
                    d.type(1270, 4);
                    d.ok();
                });
    for (const char* count : {"1", "3", "-1"})
        expandFastcard(view, 1, FCString("FASTCARD.100\nPARAM.") + count + rest);
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("壊れています"));
    EXPECT_THAT(textsOf(view), ElementsAre("//4 10", "//end"));
}

TEST_F(Inserting, DroppedFilesBecomeLinesInOrder) {
    QuilletEditView& view = open({comment("//end")});
    const FCString game = editor.project().paths().getProjectPath(ProjectFolder::Game);
    const FCString files[] = {game + "表.OGG", game + "a.v", game + "res\\g\\ev\\300.zup"};
    dropFiles(view, -1, files);
    EXPECT_THAT(textsOf(view),
                ElementsAre("//end", "1,表.OGG", "3,a.v", "300,9,0,300,0,0,0,0,0,800,600,-1,-1,65536,0,0", ""));
}

TEST_F(Inserting, CorrectsCharacterBodies) {
    const CorrectedScene result = applyCharaCorrections(
        editor.project(), "#102,0\nCMD_DEFCHARACTER`-1`0`0`0`3,1,2,-1,5,6,a,b`\n", "3\t1\t-12345\t-12345\t9\n4\t1\n");
    EXPECT_THAT(result.text.c_str(),
                testing::HasSubstr("`3,1,2,-1,9,6,-12345,-12345,a,b`CID:3 表子, body：1, block:2, 補正：9,6"));
    EXPECT_EQ(result.log, "CID:3 BID:1 > 補正されました\nCID:4 BID:1 > 対象データ中に存在しません\n");
}

TEST_F(Inserting, BuildsAJointMoveAsOneStep) {
    SceneDocument document({comment("//end")});
    {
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
    EXPECT_TRUE(DefCharaCorrect::parse("4,0;0;-5;-9").characters.empty());
}

TEST(ScriptSource, WritesStatements) {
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
        FCString text;
        appendCppSource(text, line);
        EXPECT_EQ(text, expected);
    }
}

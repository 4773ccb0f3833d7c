#include "editor/dialogs/flow/flow_dialogs.h"

#include <gtest/gtest.h>

#include "editor/model/commands/flow/block.h"
#include "editor/model/project/definitions.h"
#include "lib/core/files/safe_file.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

class FlowDialogs : public CommandDialogTest {
protected:
    FlowDialogs() : CommandDialogTest({Line(CMD_BLOCK, 4, "4,0", "表 [1]"), Line()}) {
        editor.define("db.txt", "key\t1\r\n");
    }

    RegisterNames& registers() { return editor.project().definitions().registers; }
};

TEST_F(FlowDialogs, RefuseBadInputAndKeepWhatWasTyped) {
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        std::vector<int> ticked;
        std::vector<std::pair<int, const char*>> typed;
        const char* refusal;
    } cases[] = {
        {runBlockDialog, CMD_BLOCK, {1079}, {{1276, "R1=2"}}, "実行条件に、誤った演算子"},
        {runBlockDialog, CMD_BLOCK, {1078}, {{1275, "R1==2,3"}}, "区切り文字"},
        // A row is one alternative, which its line would split in two.
        {runBlockDialog, CMD_BLOCK, {1080}, {{1277, "R5＝1;R6＝2"}}, "実行条件「R5＝1;R6＝2」には、区切り文字の ; を"},
        {runBlockDialog, CMD_BLOCK, {1087}, {{1270, "99999999999"}}, "RRGGBB"},
        // Rows, or a comment, that hold nothing a line keeps would come back off.
        {runBlockDialog, CMD_BLOCK, {1078, 1079}, {{1276, "*"}}, "条件式を入力して下さい。"},
        {runBlockDialog, CMD_BLOCK, {1085}, {{1272, "*"}}, "「*」は、コメントなしと読まれます。"},
        {runJumpDialog, CMD_JUMP, {}, {}, "分岐先ブロック番号を入力"},
        {runJumpDialog, CMD_JUMP, {1126}, {{1270, "4"}}, "条件式を入力"},
        {runCallDialog, CMD_CALL, {1079}, {{1270, "4"}, {1272, "R1=2,R2=3"}}, "区切り文字"},
        {runCallDialog, CMD_CALL, {1079}, {{1270, "4"}, {1272, "*"}}, "「*」は、代入なしと読まれます。"},
        {runReturnDialog, CMD_RETURN, {1078}, {{1270, "!R1"}}, "呼び出し条件に誤った演算子"},
        {runSubroutineDialog, CMD_FUNC, {}, {{1270, "4"}}, "e-line の設定"},
        {runSubroutineDialog, CMD_FUNC, {1078}, {{1270, "-1"}}, "ロード復帰用ブロックのブロック番号は、999999 です。"},
        {runChangeScenarioDialog, CMD_CHANGESCENARIO, {1607}, {}, "文字列データベースID"},
        {runChangeScenarioDialog, CMD_CHANGESCENARIO, {1596}, {{1270, "R10"}}, "数字で指定"},
        {runAutoSaveDialog, CMD_AUTOSAVE, {}, {{1270, "*"}}, "デフォルトのセーブメモと読まれます。"},
        {runActionDialog, CMD_ACTION, {}, {}, "ツリーから選択するか、「actionID」に番号を指定"},
        {runActionDialog, CMD_ACTION, {1078}, {{1400, "-1"}}, "ツリーから選択するか、「actionID」に番号を指定"},
        {runQuestionDialog,
         CMD_QUESTION,
         {},
         {{1681, "0"}},
         "「戻り値用レジスタ」の指定が正しくありません。\n戻り値用レジスタ番号"},
        {runQuestionDialog, CMD_QUESTION, {1088}, {{1681, "1000"}, {1279, "-2147483649"}}, "1 以上"},
        {runQuestionDialog, CMD_QUESTION, {1079}, {{1681, "1000"}, {1033, "表"}}, "1以上"},
        {runQuestionDialog, CMD_QUESTION, {1078}, {{1681, "1000"}, {1270, "1"}, {1032, "a\tb"}}, "区切り文字"},
        {runSetRegisterDialog, CMD_SETREG, {}, {{1270, "1000"}}, "設定する値を入力"},
        {runSetRegisterDialog, CMD_SETREG, {}, {{1270, "1000"}, {1271, "1,2"}}, "区切り文字"},
        // The register's description goes into a list that would not give these back. The line refuses a line
        // break itself.
        {runSetRegisterDialog, CMD_SETREG, {}, {{1270, "1000"}, {1271, "1"}, {1273, "a\r\nb"}}, "改行"},
        {runSetRegisterDialog,
         CMD_SETREG,
         {},
         {{1270, "1000"}, {1271, "1"}, {1273, ", a"}},
         "で始めることはできません"},
        // The line reads "*" as no condition.
        {runSetRegisterDialog,
         CMD_SETSREG,
         {1080},
         {{1270, "10"}, {1271, "1"}, {1274, "*"}},
         "条件式を入力して下さい。「*」は、条件なしと読まれます。"},
        {runSetRegisterDialog, CMD_SETTREG, {1080}, {{1270, "10"}, {1271, "a"}, {1274, "*"}}, "条件なしと読まれます"},
        {runSetRegisterDialog,
         CMD_SETSREG,
         {1079},
         {{1270, "-1"}, {1271, "1"}},
         "ローカル指定の番号は、0～2146483647 で"},
        {runSetRegisterDialog, CMD_SETSREG, {1079}, {{1270, "99999999999"}, {1271, "1"}}, "ローカル指定の番号は"},
        {runCalcRegisterDialog, CMD_CALCREG, {}, {{1270, "1"}, {1272, "2"}}, "左辺を設定"},
        {runCreateDatabaseDialog, CMD_CREATEDB, {}, {{1270, "none.txt"}}, "存在しません"},
        // An emptied column would come back as 0; a negative one is no column.
        {runCreateDatabaseDialog, CMD_CREATEDB, {1078}, {{1270, "ide\\config\\db.txt"}, {1271, ""}}, "「列位置」"},
        {runCreateDatabaseDialog,
         CMD_CREATEDBINT,
         {1079},
         {{1270, "ide\\config\\db.txt"}, {1272, "-12345"}},
         "「列位置」には、0 以上を指定して下さい。"},
        {runDatabaseAccessDialog, CMD_GETDB, {}, {{1271, "0"}}, "検索キーを指定"},
        // A second row ticked and left empty would come back as column 0 into register 0.
        {runDatabaseAccessDialog,
         CMD_GETDBINT,
         {1078},
         {{1270, "5"}, {1271, "3"}, {1272, "1"}},
         "「列位置」を指定して下さい。"},
        {runDatabaseAccessDialog, CMD_SETDB, {}, {{1270, "k"}}, "列位置を指定"},
        {runDatabaseAccessDialog,
         CMD_SETDB,
         {},
         {{1270, "k"}, {1271, "-1"}},
         "「列位置」には、0 以上を指定して下さい。"},
        {runTimeKeeperStartDialog, CMD_TKSTART, {}, {}, "飛び先シナリオ名を入力"},
        {runTimeKeeperCheckDialog, CMD_TKCHECK, {1078}, {{1270, "500"}, {1271, "500"}}, "開始時間と異なる時間"},
        // A time that would be read as another is refused by name.
        {runTimeKeeperCheckDialog, CMD_TKCHECK, {}, {{1270, "a;b"}}, "「開始時間」の指定が正しくありません。"},
        {runTimeKeeperCheckDialog,
         CMD_TKCHECK,
         {1078},
         {{1271, "35791'23'648"}},
         "「終了時間」の指定が正しくありません。"},
        {runTimeKeeperCheckDialog, CMD_TKCHECK, {}, {{1270, "8x"}}, "「開始時間」の指定が正しくありません。"},
        // Numbers are kept as typed only in the form that the dialog shows again as names.
        {runDebugSetupDialog, CMD_DEFDEBUG, {1124}, {{1270, "0,12"}}, "「レジスタの初期セット」は、R12 S3 のように"},
        {runWaitDialog, CMD_WAIT, {}, {}, "時間をmsで"},
        {runSetDoneFlagDialog, CMD_SETDONEFLAG, {}, {}, "またはIDを指定"},
    };
    writeWholeFile(editor.project().paths().toProjectPath("db.txt"), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(commandName(c.kind));
        driveCommandDialog(c.run, {view, 1, c.kind}, [&](DrivenDialog& d) {
            for (const int id : c.ticked)
                d.tick(id);
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            EXPECT_TRUE(FCString(refusalOf(d)).contains(c.refusal)) << d.text(kHintItem).c_str();
            for (const auto& [id, text] : c.typed)
                EXPECT_EQ(d.text(id), text);
        });
    }
    EXPECT_FALSE(registers().getRegisterName(RegisterKind::Ordinary, 1000));
}

TEST_F(FlowDialogs, BlockCountsOnTheDescriptionAndQuotesIt) {
    const Line line = added(runBlockDialog, CMD_BLOCK, [](DrivenDialog& d) {
        d.click(1053);
        d.tick(1085);
        d.click(1052);
        d.tick(1087);
        d.type(1270, "ff0080");
        d.tick(1080);
        d.type(1277, "R1>2");
    });
    EXPECT_EQ(line.text, "-1,33554432,-1,R1＞2,0,0,表 [2]");
    EXPECT_EQ(line.backColour, 0xFF0080);
}

TEST_F(FlowDialogs, ALoadMaskRefusesATickedRowWithoutAnAnimation) {
    // The line drops such a pair, and the rows after it would move up.
    ScriptedBoxes boxes;
    driveCommandDialog(runLoadMaskDialog, {view, 1, CMD_SETLOADMASK}, [](DrivenDialog& d) {
        d.tick(1079);
        d.tick(1080);
        d.type(1270, "300");
        d.type(1272, "12");
        d.type(1274, "99999999999");
        d.ok();
        EXPECT_TRUE(d.isOpen());
    });
    EXPECT_EQ(boxes.lastText(), "チェックした行には、256 以上のDLTIDを指定して下さい。");
    // Nor may a row follow one without an animation, the first row included.
    driveCommandDialog(runLoadMaskDialog, {view, 1, CMD_SETLOADMASK}, [](DrivenDialog& d) {
        d.tick(1079);
        d.type(1272, "300");
        d.ok();
        EXPECT_TRUE(d.isOpen());
    });
    EXPECT_EQ(boxes.lastText(), "DLTIDのない行の後の行は、開き直すと前に詰められます。行を詰めて指定して下さい。");
}

TEST_F(FlowDialogs, AnActionByNumberRefusesANumberThatNamesNoAction) {
    const Line chosen = added(runActionDialog, CMD_ACTION, [](DrivenDialog& d) {
        d.tick(1078);
        d.type(1400, "95");
    });
    // The tree then shows the action, and the number below 1 would give way to it.
    edited(runActionDialog, chosen, [](DrivenDialog& d) {
        d.tick(1078);
        d.type(1400, "-5");
        EXPECT_EQ(refusalOf(d), "「actionID」には、1 以上を指定して下さい。");
        d.tick(1078, false);
    });
}

TEST_F(FlowDialogs, BlockKeepsTheEmptyConditionsOfRowsThatWereOn) {
    // An empty row before the first condition, which OK refuses, opens off.
    const struct {
        const char* stored;
        const char* written;
    } cases[] = {
        {"-1,33554432,-1,R1＝1;;R2＞2,0,0,*", "-1,33554432,-1,R1＝1;;R2＞2,0,0,*"},
        {"-1,33554432,-1,R1＝1;,0,0,*", "-1,33554432,-1,R1＝1;,0,0,*"},
        {"-1,33554432,-1,;R1＝1,0,0,*", "-1,33554432,-1,R1＝1,0,0,*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const Line stored(CMD_BLOCK, -1, c.stored, "", 0, Block::kVersion);
        EXPECT_EQ(edited(runBlockDialog, stored, [](DrivenDialog&) {}).text, c.written);
    }
}

TEST_F(FlowDialogs, ConditionEditorKeepsAlternativesBeyondItsRows) {
    const Line line = added(runJumpDialog, CMD_JUMP, [](DrivenDialog& d) {
        d.type(1270, 4);
        d.tick(1126);
        d.type(1162, "a==1;;c;d;e;f;g;h;i");
        d.click(1623, [](DrivenDialog& editor) {
            EXPECT_FALSE(editor.isChecked(1079));
            EXPECT_EQ(editor.text(1277), "h;i");
            editor.ok();
        });
    });
    EXPECT_EQ(line.text2, "[ a＝1;c;d;e;f;g;h;i ] →表 [1]");
}

TEST_F(FlowDialogs, SubroutineGetsItsNameBackFromLoadRestore) {
    const Line line = added(runSubroutineDialog, CMD_FUNC, [](DrivenDialog& d) {
        d.type(1270, 7);
        d.type(1271, "表");
        d.tick(1078);
        EXPECT_EQ(d.text(1270), "999999");
        d.tick(1078, false);
        d.tick(1607);
    });
    EXPECT_EQ(line, Line(CMD_FUNC, 7, "7,1", "表", 10, 1));
}

TEST_F(FlowDialogs, QuestionTextCanOnlyBeReadWhileTheProjectShowsNone) {
    // OK keeps the stored text then, so that what the author typed would be lost without a word.
    const Line question(
        CMD_QUESTION, 1200,
        "1200\t0\t0\t3\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-12345\t-12345\t表\t*\t*\t*\t*\t*\t*\t*\t*\t問い\t*", "", 1, 3);
    for (const bool shown : {false, true}) {
        editor.project().settings().set(ProjectSettings::ShowQuestionText, shown);
        opened(runQuestionDialog, question, [&](DrivenDialog& d) {
            EXPECT_EQ(d.text(1583), "問い");
            EXPECT_EQ((GetWindowLongA(d.item(1583), GWL_STYLE) & ES_READONLY) != 0, !shown) << shown;
        });
    }
}

TEST_F(FlowDialogs, QuestionNamesItsRegisterAndCompletesSelectItems) {
    const Line line = added(runQuestionDialog, CMD_QUESTION, [](DrivenDialog& d) {
        d.type(1681, 1000);
        d.tick(1092);
        d.tick(1078);
        d.type(1270, 1);
        d.type(1032, "10; 答;0;0;;panel.png");
    });
    EXPECT_EQ(line.text2, "結果：R1000 [1].10;答;0;0;true;panel.png");
    EXPECT_EQ(registers().getRegisterName(RegisterKind::Ordinary, 1000), "[選択] 10; 答;0;0;;panel.png");
}

TEST_F(FlowDialogs, RegisterPickerSearchesAndGivesALocalRegister) {
    registers().setRegisterName(RegisterKind::System, 3, "チ");
    registers().setRegisterName(RegisterKind::System, 1000012, "表の好感度");
    const Line line = added(runSetRegisterDialog, CMD_SETREG, [](DrivenDialog& d) {
        d.tick(1596);
        d.click(1624, [](DrivenDialog& picker) {
            picker.ok();
            EXPECT_TRUE(picker.isOpen());
            picker.type(1146, "好感");
            picker.click(3);
            picker.choose(1490, 0);
            picker.ok();
        });
        EXPECT_EQ(d.text(1270), "12");
        d.type(1271, 1);
    });
    EXPECT_EQ(line, Line(CMD_SETSREG, 1000012, "1,1000012,0,1,*,", "[ 表の好感度 ] 代入 値：1 条件：*", 1));
}

TEST_F(FlowDialogs, RuntimeCommandsFillDefaultsAndNormalizeOnlyTheirCondition) {
    const auto textOf = [this](int command, const char* parameters) {
        const auto fill = [&](DrivenDialog& d) {
            d.choose(1146, command);
            d.type(1270, parameters);
        };
        return added(runRuntimeCommandDialog, CMD_Stagora, fill).text;
    };
    EXPECT_EQ(textOf(29, ""), "29,-1,2,0, 0");
    EXPECT_EQ(textOf(51, "R1==1,a>b"), "51,-1,8,R1＝1,a>b");
    driveCommandDialog(runRuntimeCommandDialog, {view, 1, CMD_Stagora}, [](DrivenDialog& d) {
        d.choose(1146, 51);
        EXPECT_EQ(refusalOf(d), "パラメータを設定して下さい。");
    });
}

TEST_F(FlowDialogs, AnEarlierLineThatTheDialogWouldRefuseIsKeptOnAPlainOk) {
    enum { FirstColumn = 1271 };
    for (const CommandType kind : {CMD_CREATEDB, CMD_CREATEDBINT}) {
        SCOPED_TRACE(commandName(kind));
        const Line earlier(kind, -1, "7,-1.0,ide\\config\\db.txt", "DBID:7 TARGET:db.txt", 0, kind == CMD_CREATEDBINT);
        TestSceneView scene(editor, {earlier});
        const auto kept =
            driveCommandDialog(runCreateDatabaseDialog, CommandEditParam::forRow(scene, 0), [](DrivenDialog& d) {
                d.ok();
                // The dialog tells what gave way, which a line that it has just stored never needs.
                const auto& dialog = dynamic_cast<const CommandDialogBase&>(*LayoutDialog::from(d.hwnd));
                ASSERT_TRUE(dialog.refusalThatGaveWay());
                EXPECT_EQ(dialog.refusalThatGaveWay()->item, FirstColumn);
            });
        EXPECT_EQ(kept, earlier);
        // Typed again, the column is refused as ever.
        driveCommandDialog(runCreateDatabaseDialog, CommandEditParam::forRow(scene, 0), [](DrivenDialog& d) {
            d.type(FirstColumn, "-1");
            EXPECT_EQ(refusalOf(d), "「列位置」には、0 以上を指定して下さい。");
        });
    }
}

TEST_F(FlowDialogs, ChangeScenarioStoresARegisterOrADatabaseAsTheNumberItReadsAs) {
    const struct {
        int mode;
        const char* typed;
        const char* text;
    } cases[] = {
        {1596, "05", "5,*,1"},
        {1607, "-03", "-3,*,2"},
        {1596, "2147483647", "2147483647,*,1"},
        {1585, "05", "05,*,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Line line = added(runChangeScenarioDialog, CMD_CHANGESCENARIO, [&](DrivenDialog& d) {
            d.tick(c.mode);
            d.type(1270, c.typed);
        });
        EXPECT_EQ(line.text, c.text);
    }
}

TEST_F(FlowDialogs, CheckPointConvertsItsTimesBetweenForms) {
    const Line line = added(runTimeKeeperCheckDialog, CMD_TKCHECK, [](DrivenDialog& d) {
        d.type(1270, 61000);
        d.click(1596);
        EXPECT_EQ(d.text(1270), "1'1'0");
    });
    EXPECT_EQ(line.text, "0,61000,-1,-1,1");
}

TEST_F(FlowDialogs, DebugSetupHandsItsRegisterNamesToTheRegisterDialog) {
    const Line line = added(runDebugSetupDialog, CMD_DEFDEBUG, [](DrivenDialog& d) {
        d.tick(1124);
        d.type(1270, "r12 S3");
        d.click(1636, [](DrivenDialog& registerDialog) {
            EXPECT_EQ(registerDialog.text(1271), "3");
            registerDialog.ok();
        });
    });
    EXPECT_EQ(line.text, "548732928,86,0,0,800,64,0,12,1,3,-1,0,-1,0,-1,0,-1,0,-1,0,-1,0");
}

}  // namespace

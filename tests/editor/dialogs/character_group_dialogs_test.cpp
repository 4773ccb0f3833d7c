// The dialogs of characters that enter, leave and move together, of moves, animations and file-local corrections.
#include <gmock/gmock.h>

#include "editor/dialogs/character/character_dialogs.h"
#include "lib/core/files/path_name.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/raw_dib.h"
#include "lib/media/image/zup.h"
#include "tests/editor/dialogs/character_scene.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

/// Items of the group entrance: rows 1, 2 and 3, then the dialog's own.
enum EnterItem {
    Row1Character = 1146,
    Row1Body = 1270,
    Row1Attribute = 1147,
    Row1Value = 1273,
    Row1On = 1091,
    Row1Selected = 1804,
    Row2Character = 1148,
    Row2Body = 1276,
    Row2Attribute = 1149,
    Row2Value = 1279,
    Row2Corrects = 1079,
    Row2Dx = 1280,
    Row2On = 1092,
    Row2Selected = 1805,
    Row3Character = 1150,
    Row3Body = 1282,
    Row3Attribute = 1151,
    Row3Value = 1285,
    // The ids of the boxes do not run on from row to row: 1091, 1092, then 1082. An item of one
    // row cannot be computed from that of another.
    Row3On = 1082,
    Row3Selected = 1806,
    SnapshotCover = 1607,
    SnapshotLayer = 1478,
    Exchange = 1052,
    Up = 1053,
    Down = 1054,
};

// These numbers overlap with those of the group entrance, where 1147 is Row1Attribute, 1079 is
// Row2Corrects and 1270 is Row1Body. They hold for the group exit alone.
enum LeaveItem { LeaveRow1 = 1146, LeaveRow2 = 1147, LeaveRow2On = 1079, Everybody = 1087, FadeTime = 1270 };

// An entry that is switched off: -1 in place of the character, then seven zeros. The zeros differ
// from the -12345 that an entry in use carries for values not given.
constexpr char kUnusedEntry[] = "-1,0,0,0,0,0,0,0";

using CharacterGroupDialogs = CharacterScene;

// Builds the text of a group entrance from its options, its entries and its snapshot part. The
// line holds six entries although the dialog shows three rows, so the list is padded with unused
// ones; resize would also cut a list longer than six. With one row, "1" and "-1,,0" the result is
// 1, the row, five unused entries, then -1,,0.
std::string entrance(const std::string& options, std::vector<std::string> rows, const std::string& snapshot) {
    rows.resize(6, kUnusedEntry);
    std::string text = options;
    for (const std::string& row : rows)
        text += "," + row;
    return text + "," + snapshot;
}

TEST_F(CharacterGroupDialogs, ANewGroupEntranceFadesInWithTwoRows) {
    const auto line = add(runEnterCharactersDialog, CMD_ENTERCHARACTERS, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1596));
        EXPECT_TRUE(d.isItemEnabled(Row2Character));
        EXPECT_FALSE(d.isItemEnabled(Row3Character));
        EXPECT_FALSE(d.isItemEnabled(SnapshotLayer));
        EXPECT_EQ(d.comboEntries(Row1Character), std::vector<FCString>{"表子"});
        // The list starts with 表子, who is on the stage. Clearing this box offers everyone, without
        // which チカ could not be chosen for the second row.
        d.tick(1402, false);
        EXPECT_EQ(d.comboEntries(Row2Character), (std::vector<FCString>{"表子", "チカ"}));
        d.choose(Row1Character, "表子");
        d.choose(Row2Character, "チカ");
        // Picks by number, not by text. Entry 3 is stored as 2, while the untouched first row
        // stores -1.
        d.choose(Row2Attribute, 3);
        EXPECT_TRUE(d.isItemEnabled(Row2Value));
        d.type(Row2Value, "8");
        d.tick(Row2Corrects);
        d.type(Row2Dx, "-20");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text,
              entrance("0", {"3,0,0,-12345,-1,-12345,-12345,-12345", "4,0,0,-12345,2,8,-20,-12345"}, "-1,,0"));
    // Built from the same rows: body and face in brackets, then 自動 for the position stored as
    // -12345.
    EXPECT_EQ(line->text2, "表子(0-0)自動 / チカ(0-0)自動 / ");
    EXPECT_EQ(line->param, -1);
    EXPECT_EQ(line->version(), 3);
}

TEST_F(CharacterGroupDialogs, EveryOnOffBoxSwitchesItsRow) {
    const Line stored(CMD_ENTERCHARACTERS, -1, entrance("1", {"3,1,0,5,-1,-12345,-12345,-12345"}, "-1,,0").c_str(), "",
                      0, 3);
    const auto line = edit(runEnterCharactersDialog, stored, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1585));
        EXPECT_FALSE(d.isItemEnabled(Row2Character));
        d.tick(Row2On);
        EXPECT_TRUE(d.isItemEnabled(Row2Character));
        EXPECT_TRUE(d.isItemEnabled(Row2Body));
        // Switching a row on makes its character required, so OK is refused until チカ is chosen.
        // The row stays on after the refusal.
        EXPECT_EQ(refusalOf(d), "キャラ名を選択してください");
        EXPECT_TRUE(d.isChecked(Row2On));
        d.choose(Row2Character, "チカ");
        d.type(Row2Body, "2");
        // Switching a row off drops its contents from the line but not its place: the first entry
        // is written as unused and チカ stays in the second.
        d.tick(Row1On, false);
        EXPECT_FALSE(d.isItemEnabled(Row1Character));
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, entrance("1", {kUnusedEntry, "4,2,0,-12345,-1,-12345,-12345,-12345"}, "-1,,0"));
}

TEST_F(CharacterGroupDialogs, RowsMoveAndTradePlaces) {
    // The rows in use are the first and the third, with a gap between them for the move below to
    // fill.
    const Line stored(
        CMD_ENTERCHARACTERS, -1,
        entrance("2", {"3,1,0,5,-1,-12345,-12345,-12345", kUnusedEntry, "4,2,0,6,1,16711680,-12345,-12345"},
                 "40,-1.30-39,500")
            .c_str(),
        "", 0, 3);
    const auto line = edit(runEnterCharactersDialog, stored, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isItemEnabled(SnapshotLayer));
        EXPECT_EQ(d.text(Row3Value), "ff0000");
        d.tick(Row3Selected);
        // Up works on a single selected row and Exchange on two. With all three selected, neither
        // is enabled.
        EXPECT_TRUE(d.isItemEnabled(Up));
        EXPECT_FALSE(d.isItemEnabled(Exchange));
        // Into the row above, which is off.
        d.click(Up);
        // The on state and the selection travel with the contents, so the row left behind is off
        // and its items are disabled.
        EXPECT_TRUE(d.isChecked(Row2On));
        EXPECT_FALSE(d.isChecked(Row3On));
        EXPECT_TRUE(d.isChecked(Row2Selected));
        EXPECT_EQ(d.text(Row2Character), "チカ");
        EXPECT_TRUE(d.isItemEnabled(Row2Value));
        EXPECT_FALSE(d.isItemEnabled(Row3Character));
        // Two rows that are on exchange everything; the value follows its attribute.
        d.tick(Row1Selected);
        EXPECT_TRUE(d.isItemEnabled(Exchange));
        EXPECT_FALSE(d.isItemEnabled(Up));
        d.click(Exchange);
        EXPECT_EQ(d.text(Row1Character), "チカ");
        EXPECT_EQ(d.text(Row1Value), "ff0000");
        EXPECT_TRUE(d.isItemEnabled(Row1Value));
        // 表子 has no attribute, so the value item is disabled in whichever row that character
        // lands.
        EXPECT_FALSE(d.isItemEnabled(Row2Value));
        d.tick(Row3Selected);
        EXPECT_FALSE(d.isItemEnabled(Exchange));
        EXPECT_FALSE(d.isItemEnabled(Up));
        // Leaves the first row as the sole selection for the last click.
        d.tick(Row2Selected, false);
        d.tick(Row3Selected, false);
        // Nothing is above the first row.
        d.click(Up);
        EXPECT_TRUE(d.isChecked(Row1Selected));
        d.ok();
    });
    ASSERT_TRUE(line);
    // The entries have changed places and the third is unused, while the options and the snapshot
    // part come through as they were stored.
    EXPECT_EQ(line->text, entrance("2", {"4,2,0,6,1,16711680,-12345,-12345", "3,1,0,5,-1,-12345,-12345,-12345"},
                                   "40,-1.30-39,500"));
}

TEST_F(CharacterGroupDialogs, AGroupExitOffersTheScenesEntrantsAndKeepsNamesTheListLacks) {
    const auto added = add(runLeaveCharactersDialog, CMD_LEAVECHARACTERS, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(LeaveRow1), "表子");
        EXPECT_EQ(d.text(FadeTime), "-1");
        EXPECT_FALSE(d.isItemEnabled(LeaveRow2));
        d.ok();
    });
    ASSERT_TRUE(added);
    // The first field packs the options and the time; the five after it are character numbers,
    // with -1 for none.
    EXPECT_EQ(added->text, "0,3,-1,-1,-1,-1");
    EXPECT_EQ(added->text2, "F/O 表子 ");

    const auto edited =
        edit(runLeaveCharactersDialog, Line(CMD_LEAVECHARACTERS, -1, "0,3,4,-1,-1,-1", "", 0, 1), [](DrivenDialog& d) {
            // チカ is not in the scene, and is added to the row's list.
            EXPECT_EQ(d.text(LeaveRow2), "チカ");
            // Switching the box off and on refills the lists. The row must still offer チカ
            // afterwards, or the stored name would be lost.
            d.tick(1086, false);
            d.tick(1086);
            EXPECT_EQ(d.comboEntries(LeaveRow2), (std::vector<FCString>{"表子", "チカ"}));
            d.type(FadeTime, "100000");
            // The line keeps the time in 16 bits.
            EXPECT_TRUE(FCString(refusalOf(d)).contains("「fade時間」の指定が正しくありません。"));
            d.type(FadeTime, "65535");
            d.ok();
        });
    ASSERT_TRUE(edited);
    // The time sits above the lowest eight bits: 65535 * 256 + 128 = 16777088.
    EXPECT_EQ(edited->text, "16777088,3,4,-1,-1,-1");
    EXPECT_EQ(edited->text2, "F/O 65535ms 表子 チカ ");

    // Starts from the line just written, so the names and the time it holds must be dropped when
    // everybody leaves.
    const auto everybody = edit(runLeaveCharactersDialog, *edited, [](DrivenDialog& d) {
        d.tick(Everybody);
        EXPECT_FALSE(d.isItemEnabled(LeaveRow2On));
        d.click(1607);
        EXPECT_FALSE(d.isItemEnabled(FadeTime));
        d.ok();
    });
    ASSERT_TRUE(everybody);
    // 16777218 is 16777216 + 2. Nothing of the earlier 65535 remains in it, and all five
    // characters are -1.
    EXPECT_EQ(everybody->text, "16777218,-1,-1,-1,-1,-1");
    EXPECT_EQ(everybody->text2, "CG合成 全キャラ");
}

TEST_F(CharacterGroupDialogs, AMoveGoesToAPositionOrToCoordinates) {
    const auto line = edit(runMoveCharacterDialog, Line(CMD_C_MOVE, -1, "3,500,0,1,1,0,5,0"), [](DrivenDialog& d) {
        // In this dialog 1270 is the time and 1271 the position. In the prepared move further
        // down, 1270 is the character, 1271 the position and 1272 the time.
        EXPECT_EQ(d.text(1271), "5");
        EXPECT_TRUE(d.isChecked(1079));
        EXPECT_FALSE(d.isItemEnabled(1236));
        d.click(1596);
        // Box 1079 was ticked by the stored line and is now disabled, still ticked. The fifth
        // field must therefore go from 1 to 0 by the choice of coordinates, not by the state of
        // the box.
        EXPECT_FALSE(d.isItemEnabled(1079));
        d.type(1236, "-30");
        d.type(1253, "8");
        d.ok();
    });
    ASSERT_TRUE(line);
    // A virtual move is only to a position.
    EXPECT_EQ(line->text, "3,500,0,1,0,1,-30,8");
    EXPECT_EQ(line->text2, "対象：表子, ADD：(-30,8), 相対指定");

    const auto prepared = add(runPrepareMoveCharactersDialog, CMD_PREPAREMOVECHARACTERS, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1271), "4");
        EXPECT_EQ(d.text(1272), "500");
        EXPECT_EQ(d.text(1146), "直線補間");
        EXPECT_EQ(d.text(1568), "");
        d.type(1270, "4");
        d.ok();
    });
    ASSERT_TRUE(prepared);
    // The order is time, character, position. Both 4s are needed to read this: the first was typed
    // as the character, the second is the position offered at the start.
    EXPECT_EQ(prepared->text, "500,4,4,0");
    EXPECT_EQ(prepared->text2, "CID：4 チカ, POS：旧:4, TIME：500");
}

TEST_F(CharacterGroupDialogs, AMoveShowsTheCharacterOnTheGameScreenInThePositionTool) {
    // 表子 entered with body 1: its base picture is 8 by 4.
    const FCString body = editor.project().paths().getCharacterImagePaths(3, 1).body;
    // The folder and the picture have to exist before the tool is called, because the message
    // carries the size of the picture.
    ASSERT_TRUE(ensureFolder(FCPathName(body).getFolder()));
    ZupImage image;
    ASSERT_TRUE(image.encode(FCDib(*RawDib::blank(8, 4, 8)), -1, kZupStoreLzss));
    image.save(body.c_str());

    // Stands in for the tool's window and records what it is told, so it is created before the
    // dialog opens.
    PositionToolStandIn ruzed;
    edit(runMoveCharacterDialog, Line(CMD_C_MOVE, -1, "3,500,0,1,0,1,0,0"), [&](DrivenDialog& d) {
        // Emptied coordinates are sent as 0,0.
        d.type(1236, "");
        d.type(1253, "");
        d.click(1668);
        const unsigned flags = position_tool::GrabScreen | position_tool::BlankCanvas;
        // The first message may be anything. The second holds the coordinates, then the 8 by 4 of
        // the picture saved above, its path, and the two flags combined into one decimal number.
        EXPECT_THAT(ruzed.told(), testing::ElementsAre(testing::_, "0,0,8,4,800/600," + std::string(body) + "," +
                                                                       std::to_string(flags)));
        d.cancel();
    });
}

TEST_F(CharacterGroupDialogs, AGroupMoveNeedsAnELineOnlyWhenItRunsOn) {
    const auto line = add(runMoveCharactersDialog, CMD_EXECMOVECHARACTERS, [](DrivenDialog& d) {
        d.tick(1078);
        EXPECT_EQ(d.text(1272), "500");
        d.choose(1532, "表子");
        d.type(1271, "6");
        // The refill goes back to those on the stage, so 表子 is the one name offered.
        d.tick(1083, false);
        d.tick(1083);
        EXPECT_EQ(d.comboEntries(1532), std::vector<FCString>{"表子"});
        // The e-line is asked for while this box is ticked. Once it is cleared, the same input is
        // accepted.
        d.tick(1082);
        EXPECT_EQ(refusalOf(d), "e-line を設定してください。");
        d.tick(1082, false);
        d.ok();
    });
    ASSERT_TRUE(line);
    // One option, then four groups of character, position, a zero and time. Groups not in use are
    // -1,0,0,0.
    EXPECT_EQ(line->text, "0,3,6,0,500,-1,0,0,0,-1,0,0,0,-1,0,0,0");
    EXPECT_EQ(line->flags, 0xFFFFFFFF);
    // The number of fields: 1 + 4 * 4 = 17.
    EXPECT_EQ(line->param, 17);

    const auto ended = add(runEndCharacterMovesDialog, CMD_EXITMOVECHARACTERS, pressOk);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->text, "0");
    EXPECT_EQ(ended->text2, "強制終了");
}

TEST_F(CharacterGroupDialogs, AnAnimationKeepsTheMouthTargetAndFindsTheLastPattern) {
    const auto added = add(runCharacterAnimationDialog, CMD_CTRLCHARAANIME, [](DrivenDialog& d) {
        d.choose(1146, "表子");
        d.ok();
    });
    ASSERT_TRUE(added);
    EXPECT_EQ(added->text, "3,0,513,,");
    EXPECT_EQ(added->text2, "対象：表子 体 初期化 LP load:なし");

    const auto edited = edit(runCharacterAnimationDialog, Line(CMD_CTRLCHARAANIME, -1, "4,4,1,AB.100C.50,", "", 0, 1),
                             [](DrivenDialog& d) {
                                 EXPECT_EQ(d.text(1146), "チカ");
                                 EXPECT_TRUE(d.isChecked(1079));
                                 EXPECT_TRUE(d.isChecked(1611));
                                 // Disables 1611 without changing the target: the second field
                                 // stays 4 and the summary still says 口.
                                 d.tick(1079, false);
                                 EXPECT_FALSE(d.isItemEnabled(1611));
                                 d.click(1592);
                                 d.ok();
                             });
    ASSERT_TRUE(edited);
    // The last pattern is taken from the end of the sequence: AB.100C.50 ends with C, which is
    // written as C.0[..]. The third field goes from 1 to 8193, which is 8192 + 1.
    EXPECT_EQ(edited->text, "4,4,8193,AB.100C.50,C.0[..]");
    EXPECT_EQ(edited->text2, "対象：チカ 口 LP load:最後");
}

TEST_F(CharacterGroupDialogs, AFileLocalCorrectionOfNothingReleasesIt) {
    const auto line = edit(runLocalCorrectionDialog, Line(CMD_LOCALPOSCORRECT, -1, "2,3,1,0,0"), [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1169));
        d.click(1596);
        EXPECT_TRUE(d.isItemEnabled(1169));
        // Correcting by 0 in both coordinates amounts to no correction, so the line goes back to
        // kind 2, the release, although another kind was clicked.
        d.type(1169, "0");
        d.type(1170, "0");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "2,3,1,0,0");
    EXPECT_EQ(line->text2, "表子(CID:3 BID:1) 解除");

    // Kind 4 matches none of the four choices, so none is checked. OK then writes kind 0 and
    // replaces the offsets 5,5 with 0,0, but keeps character 3 and body 1.
    const auto unknown =
        edit(runLocalCorrectionDialog, Line(CMD_LOCALPOSCORRECT, -1, "4,3,1,5,5"), [](DrivenDialog& d) {
            EXPECT_FALSE(d.isChecked(1585) || d.isChecked(1596) || d.isChecked(1607) || d.isChecked(1611));
            EXPECT_TRUE(d.isItemEnabled(1169));
            d.ok();
        });
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->text, "0,3,1,0,0");
    EXPECT_EQ(unknown->text2, "初期化");

    // Clearing names no character, yet its body can still be picked.
    edit(runLocalCorrectionDialog, *unknown, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1072));
        EXPECT_FALSE(d.isItemEnabled(1047));
        EXPECT_TRUE(d.isItemEnabled(1624));
        d.cancel();
    });
}

TEST_F(CharacterGroupDialogs, RefuseBadInputAndKeepWhatWasTyped) {
    // The first row is complete, so a refusal can come only from what a case changes.
    const Line oneRow(CMD_ENTERCHARACTERS, -1, entrance("0", {"3,0,0,5,-1,-12345,-12345,-12345"}, "-1,,0").c_str(), "",
                      0, 3);
    const struct {
        // Each case opens its own stored line, applies one change and names the message expected
        // from OK.
        CommandDialogRunner run;
        Line line;
        DialogScript change;
        int kept;  ///< an item that keeps what was typed into it
        const char* refusal;
    } cases[] = {
        {runEnterCharactersDialog, oneRow,
         [](DrivenDialog& d) {
             d.tick(Row3On);
             d.type(Row3Body, "7");
         },
         Row3Body, "キャラ名を選択してください"},
        {runLeaveCharactersDialog, Line(CMD_LEAVECHARACTERS, -1, "0,3,-1,-1,-1,-1", "", 0, 1),
         [](DrivenDialog& d) {
             d.type(FadeTime, "300");
             d.tick(LeaveRow2On);
         },
         FadeTime, "キャラ名を選択してください"},
        {runMoveCharacterDialog, Line(CMD_C_MOVE, -1, "77,500,0,0,0,0,5,0"), [](DrivenDialog& d) { d.type(1271, "7"); },
         1271, "対象キャラを選択してください。"},
        {runMoveCharacterDialog, Line(CMD_C_MOVE, -1, "3,500,0,0,0,0,5,0"), [](DrivenDialog& d) { d.type(1270, ""); },
         1271, "移動時間を設定してください。"},
        {runMoveCharacterDialog, Line(CMD_C_MOVE, -1, "3,500,0,0,0,0,5,0"),
         [](DrivenDialog& d) { d.sendItem(1146, CB_SETCURSEL, -1); }, 1270, "移動方法を選択してください。"},
        {runPrepareMoveCharactersDialog, Line(CMD_PREPAREMOVECHARACTERS, -1, "500,3,4,0"),
         [](DrivenDialog& d) { d.type(1270, ""); }, 1271, "移動させるキャラを指定してください。"},
        {runPrepareMoveCharactersDialog, Line(CMD_PREPAREMOVECHARACTERS, -1, "500,3,4,0"),
         [](DrivenDialog& d) { d.type(1271, ""); }, 1270, "移動させる位置を指定してください。"},
        {runMoveCharactersDialog, Line(CMD_EXECMOVECHARACTERS, 17, "0,3,5,0,500,-1,0,0,0,-1,0,0,0,-1,0,0,0"),
         [](DrivenDialog& d) {
             d.tick(1079);
             d.type(1274, "3");
         },
         1274, "キャラと移動先を指定してください。"},
        {runCharacterAnimationDialog, Line(CMD_CTRLCHARAANIME, -1, "3,0,1,AB.1,", "", 0, 1),
         [](DrivenDialog& d) { d.click(1591); }, 1270,
         "「任意のパターン表示」が指定されていますが、パターンが指定されていません。パターンの内容を確認して下さい"},
        {runCharacterAnimationDialog, Line(CMD_CTRLCHARAANIME, -1, "3,0,1,10.20,", "", 0, 1),
         [](DrivenDialog& d) { d.click(1592); }, 1270,
         "「最後のパターン表示」が指定されていますが、最後のシーケンスパターンを検出できませんでした。任意シーケンスの"
         "内容"
         "を確認して下さい"},
        {runLocalCorrectionDialog, Line(CMD_LOCALPOSCORRECT, -1, "1,77,1,4,4"), [](DrivenDialog&) {}, 1169,
         "キャラ名を指定してください"},
        {runLocalCorrectionDialog, Line(CMD_LOCALPOSCORRECT, -1, "1,3,1,4,4"),
         [](DrivenDialog& d) { d.type(1047, ""); }, 1169, "bodyIDを設定してください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        edit(c.run, c.line, [&](DrivenDialog& d) {
            c.change(d);
            // Read after the change and before OK, so the comparison covers what the refusal does
            // and not what the script did.
            const FCString kept = d.text(c.kept);
            EXPECT_EQ(refusalOf(d), c.refusal);
            EXPECT_EQ(d.text(c.kept), kept);
        });
    }
    // Without a character the animation is not written, and nothing is said.
    const auto animation =
        edit(runCharacterAnimationDialog, Line(CMD_CTRLCHARAANIME, -1, "77,0,1,,", "", 0, 1), [](DrivenDialog& d) {
            d.ok();
            // OK neither closes the dialog nor writes a line, so the script has to cancel, and
            // edit then returns nothing.
            EXPECT_TRUE(d.isOpen());
            d.cancel();
        });
    EXPECT_FALSE(animation);
}

}  // namespace

#include "editor/dialogs/layer/layer_forms.h"
#include "editor/dialogs/layer/move_dialogs.h"

#include <gmock/gmock.h>

#include "editor/model/project/project.h"
#include "lib/media/surface/surface24.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

constexpr int kFirstELine = 1585;
constexpr int kThirdELine = 1607;
constexpr char kSeparatorRefused[] = "区切り文字";

class MoveMirrorDialogs : public CommandDialogTest {
protected:
    /// The line that the script makes of a new one, once OK is pressed.
    Line added(CommandDialogRunner run, CommandType kind, const DialogScript& script, LineList lines = {Line()}) {
        const int row = static_cast<int>(lines.size()) - 1;
        TestSceneView scene(editor, std::move(lines));
        return driveCommandDialog(run, {scene, row, kind}, confirmed(script)).value_or(Line());
    }
};

TEST_F(MoveMirrorDialogs, RefuseWhatTheyCannotStoreAndKeepWhatWasTyped) {
    editor.folder.write("seq\\bad.seq", "1.2,3");
    const RefusedInput cases[] = {
        {runSequenceMoveDialog, CMD_ENTERMOVE, {}, {}, "レイヤー番号を指定してください"},
        {runSequenceMoveDialog, CMD_ENTERMOVE, {}, {{1478, "3"}}, "移動シーケンスを入力してください"},
        {runSequenceMoveDialog, CMD_ENTERMOVE, {}, {{1478, "3"}, {1271, "1.2"}}, "e-line を設定してください"},
        {runSequenceMoveDialog,
         CMD_ENTERMOVE,
         {kFirstELine},
         {{1478, "3"}, {1271, "*"}},
         "* は、シーケンスの無い印です。"},
        {runSequenceMoveDialog,
         CMD_ENTERMOVE,
         {kFirstELine, 1079, 1591},
         {{1478, "3"}, {1271, "1.2"}},
         "file作成モードが指定されている項目があります。"},
        {runSequenceMoveDialog,
         CMD_ENTERMOVE,
         {kFirstELine, 1587},
         {{1478, "3"}, {1271, "seq\\無い.seq"}},
         "ファイル名と指定指定されている、\nseq\\無い.seqが見つかりません。"},
        // A further row's empty name, or a folder's, names no file to read.
        {runSequenceMoveDialog,
         CMD_ENTERMOVE,
         {kFirstELine, 1079, 1590},
         {{1478, "3"}, {1271, "1.2"}},
         "ファイル名と指定指定されている、\nが見つかりません。"},
        {runSequenceMoveDialog,
         CMD_ENTERMOVE,
         {kFirstELine, 1079, 1590},
         {{1478, "3"}, {1271, "1.2"}, {1272, "seq"}},
         "ファイル名と指定指定されている、\nseqが見つかりません。"},
        // A typed sequence, or a file's, must not end its field; nor may a file's name end its list.
        {runSequenceMoveDialog, CMD_ENTERMOVE, {kFirstELine}, {{1478, "3"}, {1271, "1.2,3"}}, kSeparatorRefused},
        {runSequenceMoveDialog,
         CMD_ENTERMOVE,
         {kFirstELine, 1587},
         {{1478, "3"}, {1271, "seq\\bad.seq"}},
         kSeparatorRefused},
        {runEnterMoveDialog, CMD_ENTERMOVE, {}, {{1478, "R1,2"}}, kSeparatorRefused},
        {runEnterMoveDialog, CMD_ENTERMOVE, {1079}, {{1478, "3"}, {1275, "1,2"}}, kSeparatorRefused},
        // "-1" marks a row that is not in use.
        {runEnterMoveDialog, CMD_ENTERMOVE, {}, {{1478, "-1"}}, "-1 は、使わない行の印です。"},
        {runStillDialog, CMD_ENTERSTILL, {}, {}, "対象レイヤーを指定してください"},
        // A mirror's source area or unscaled destination size without a width would read back as none.
        {runPrepareMirrorDialog, CMD_PREPAREMIRROR, {1078}, {{1703, "2"}, {1740, "0"}}, "1 以上を指定して下さい。"},
        {runPrepareMirrorDialog, CMD_PREPAREMIRROR, {1079}, {{1703, "2"}, {1229, "-5"}}, "1 以上を指定して下さい。"},
    };
    expectRefusals(view, cases);
}

TEST_F(MoveMirrorDialogs, SayWhatIsMissing) {
    const RefusedInput cases[] = {
        {runEnterMoveDialog, CMD_ENTERMOVE, {}, {}, "レイヤーIDを指定して下さい。"},
        {runEnterMoveDialog, CMD_ENTERMOVE, {1078}, {{1478, "3"}}, "e-line の設定が必要です。"},
        {runLeaveMoveDialog, CMD_LEAVEMOVE, {}, {{1539, ""}}, "「ObjectID」を指定して下さい。"},
        {runStillDialog, CMD_STILL, {1080}, {{1478, "600"}, {1480, "-2147483649"}}, "0 以上を指定して下さい。"},
    };
    expectRefusals(view, cases);
}

TEST_F(MoveMirrorDialogs, SequenceFilesAreStoredAsOneLineAndReopenAsFiles) {
    editor.folder.write("seq\\表.seq", "110.0.0\r\n.3.4\n.5");
    const Line line = added(runSequenceMoveDialog, CMD_ENTERMOVE, [](DrivenDialog& d) {
        d.type(1478, "3");
        d.click(1587);
        EXPECT_EQ(d.text(1636), "指定...");
        d.type(1271, "seq\\表.seq");
        d.click(1079);
        d.type(1479, "-1");
        d.type(1272, "1.2");
        d.click(kThirdELine);
    });
    EXPECT_EQ(line.text, "0,-1,3,110.0.0.3.4.5,-1,1.2,-3,*,-3,*,-3,*,-3,*,seq\\表.seq;;;;;");
    EXPECT_EQ(line.text2, "[SEQMOVE] OID:0, LID:3,EV");
    EXPECT_EQ(line.param, 2);
    EXPECT_EQ(line.flags, 10u);

    // The file's content was taken when the line was written; reopening shows the file again.
    editor.folder.write("seq\\表.seq", "7.7");
    const Line again = edited(runSequenceMoveDialog, line, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1587));
        EXPECT_EQ(d.text(1271), "seq\\表.seq");
        EXPECT_TRUE(d.isChecked(1589));
        EXPECT_EQ(d.text(1272), "1.2");
        EXPECT_TRUE(d.isChecked(kThirdELine));
        d.click(1079);
    });
    EXPECT_EQ(again.text, "0,-1,3,7.7,-3,*,-3,*,-3,*,-3,*,-3,*,seq\\表.seq;;;;;");
}

TEST_F(MoveMirrorDialogs, ARowsButtonEditsTheSequenceOrMakesItsFileByTheRowsSource) {
    driveCommandDialog(runSequenceMoveDialog, {view, 0, CMD_ENTERMOVE}, [this](DrivenDialog& d) {
        d.click(1636, [](DrivenDialog& editor) {
            EXPECT_EQ(editor.title(), "移動シーケンスの作成");
            editor.cancel();
        });
        d.click(1588);
        EXPECT_EQ(d.text(1636), "作成...");
        d.click(1636, [](DrivenDialog& maker) {
            EXPECT_EQ(maker.title(), "シーケンスファイルの作成");
            maker.cancel();
        });
        // Nothing was made, so the row still waits for its file.
        EXPECT_TRUE(d.isChecked(1588));
        // The chooser opens among the animation projects, whatever the item holds.
        ChosenFile chosen(editor.folder.path("seq\\a.seq"));
        d.type(1271, "1.2");
        d.click(1587);
        d.click(1636);
        EXPECT_EQ(d.text(1271), "seq\\a.seq");
        EXPECT_EQ(chosen.title, "シーケンス定義ファイルの指定");
        EXPECT_THAT(chosen.folder, testing::HasSubstr("resource\\アニメーション\\AEProjects"));
        d.cancel();
    });
}

TEST_F(MoveMirrorDialogs, ASequenceFileMadeFromPicturesBecomesTheRowsFile) {
    for (int number = 0; number < 3; ++number)
        FCVSurface24(4, 4).save(editor.folder.write(FCString::format("anim\\s%d.bmp", number).c_str(), ""));
    const Line line = added(runSequenceMoveDialog, CMD_ENTERMOVE, [](DrivenDialog& d) {
        d.type(1478, "3");
        d.click(1588);
        d.click(1636, [](DrivenDialog& maker) {
            maker.type(1271, "anim");
            maker.type(1272, "s*.bmp");
            maker.type(1273, "1");
            maker.type(1281, "made.seq");
            maker.ok();
        });
        EXPECT_TRUE(d.isChecked(1587));
        EXPECT_EQ(d.text(1271), "made.seq");
        EXPECT_EQ(d.text(1636), "指定...");
        d.click(kFirstELine);
    });
    const FCString made = editor.folder.read("made.seq");
    EXPECT_THAT(made.c_str(), testing::StartsWith("2."));
    EXPECT_EQ(line.text, concatenate("0,-1,3,", made, ",-3,*,-3,*,-3,*,-3,*,-3,*,made.seq;;;;;"));
}

TEST_F(MoveMirrorDialogs, PointMovesKeepExpressionsAndGoToTheToolOnlyForCharacters) {
    PositionToolStandIn ruzed;
    const Line line = added(runEnterMoveDialog, CMD_ENTERMOVE, [&](DrivenDialog& d) {
        EXPECT_EQ(d.cbCurSel(1146), 0);
        d.type(1478, "R1000+1");
        d.type(1272, "R1001");
        d.type(1273, "-20");
        d.choose(1146, 2);
        d.type(1271, "600");
        // Only a character's layer has a picture to show.
        d.click(1668);
        EXPECT_THAT(ruzed.told(), testing::IsEmpty());
    });
    EXPECT_EQ(line.text, "0,600,0,0,R1000+1,R1001,-20,2,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(line.text2, "OID:0, TIME:600, LID:R1000+1");
    EXPECT_EQ(line.param, 0);
    EXPECT_EQ(line.flags, 0xFFFFFFFFu);

    // A checked row is written as typed, but not with the layer that marks an unused one: it would reopen unused.
    const Line checked = added(runEnterMoveDialog, CMD_ENTERMOVE, [](DrivenDialog& d) {
        d.type(1478, "3");
        d.click(1079);
        d.type(1479, "-1");
        d.type(1274, "5");
        d.type(1275, "6");
        EXPECT_EQ(refusalOf(d), "レイヤーIDに -1 は使えません。-1 は、使わない行の印です。");
        d.type(1479, "4");
    });
    EXPECT_EQ(checked.text, "0,0,0,0,3,,,0,4,5,6,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(checked.text2, "OID:0, TIME:0, LID:3,4");
}

TEST_F(MoveMirrorDialogs, AMoveEndFindsTheMoveThatIsStillOpen) {
    const Line move5(CMD_ENTERMOVE, 1, "5,500,1,0,3,0,0,0", "", 8);
    const Line move4(CMD_ENTERMOVE, 1, "4,500,1,0,3,0,0,0", "", 9);
    const Line end5(CMD_LEAVEMOVE, 5, "5,1", "", 1);
    const Line found = added(runLeaveMoveDialog, CMD_LEAVEMOVE, [](DrivenDialog& d) { EXPECT_EQ(d.text(1539), "4"); },
                             {move4, move5, end5, Line()});
    EXPECT_EQ(found.text, "4,0");
    EXPECT_EQ(found.text2, "OID:4, 強制終了する");
    added(runLeaveMoveDialog, CMD_LEAVEMOVE,
          [](DrivenDialog& d) {
              EXPECT_EQ(d.text(1539), "0");
              EXPECT_EQ(d.multilineText(kHintItem), "WARN! 対応する移動開始が見つからない");
          },
          {move5, end5, Line()});
}

TEST_F(MoveMirrorDialogs, CompositionsChooseTheirTypeAndRestoresReadTheirDisabledTime) {
    const Line hidden = added(runStillDialog, CMD_ENTERSTILL, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1078));
        d.type(1478, "600");
        d.click(1080);
        d.type(1480, "602");
        d.click(1078);
    });
    EXPECT_EQ(hidden.type, CMD_ENTERSTILL);
    EXPECT_EQ(hidden.text, "600,-1,602,-1,-1,-1");
    edited(runStillDialog, hidden, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isChecked(1078));
        EXPECT_TRUE(d.isChecked(1080));
        EXPECT_FALSE(d.isChecked(1079));
    });
    // A checked row is written as typed, an unchecked one that was stored with a negative layer stays so, and one
    // switched off is unused.
    const Line negative = edited(runStillDialog, Line(CMD_STILL, -1, "600,-5,602,603,-1,-1"), [](DrivenDialog& d) {
        EXPECT_FALSE(d.isChecked(1079));
        d.tick(1081, false);
        d.tick(1082);
        d.type(1482, "7");
    });
    EXPECT_EQ(negative.text, "600,-5,602,-1,7,-1");
    EXPECT_EQ(negative.text2, "対象Layer：600,602,7");

    const Line restore = added(runLeaveStillDialog, CMD_LEAVESTILL, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1078));
        EXPECT_FALSE(d.isItemEnabled(1270));
        // What the disabled time holds is stored all the same.
        d.setText(1270, "300");
    });
    EXPECT_EQ(restore.text, "1,300,-1");
    EXPECT_EQ(restore.text2, "復帰させる, Fade時間(ms)：300");
    const Line withCg = edited(runLeaveStillDialog, Line(CMD_LEAVESTILL, -1, "1,0,0"), [](DrivenDialog& d) {
        EXPECT_FALSE(d.isChecked(1079));
        d.click(1078);
        d.click(1078);
        EXPECT_TRUE(d.isItemEnabled(1270));
        d.click(1079);
        d.type(1271, "5");
    });
    EXPECT_EQ(withCg.text2, "復帰させる, 表示ＣＧ：0005.zup");
}

TEST_F(MoveMirrorDialogs, TheSceneFadeOutCountsDisabledBoxesAndDropsTheReservedOne) {
    const Line fresh = added(runFadeOutEventDialog, CMD_FADEOUTEVENT, [](DrivenDialog&) {});
    EXPECT_EQ(fresh.text, "64,0,800,400,0,50");
    EXPECT_EQ(fresh.text2, "LID:メッセージより奥が対象 後始末:[ Ch ]");
    EXPECT_EQ(fresh.param, 50);

    const Line line = added(runFadeOutEventDialog, CMD_FADEOUTEVENT, [](DrivenDialog& d) {
        d.click(1081);
        d.click(1585);
        EXPECT_FALSE(d.isItemEnabled(1081));
        d.click(1117);
        EXPECT_FALSE(d.isItemEnabled(1092));
        EXPECT_FALSE(d.isItemEnabled(1118));
        d.type(1271, "FF8000");
    });
    EXPECT_EQ(line.text, "192,114687,800,400,16744448,83");
    EXPECT_EQ(line.text2, "LID:全体が対象 後始末:[ MES Ch 全非同期演出 ]");

    const Line reserved(CMD_FADEOUTEVENT, 700, "65527,16385,800,400,16744448,700", "", 0, 2);
    const Line confirmed = edited(runFadeOutEventDialog, reserved, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1271), "ff8000");
        EXPECT_TRUE(d.isChecked(1607));
        EXPECT_EQ(d.text(1478), "700");
        EXPECT_TRUE(d.isChecked(1106));
        EXPECT_FALSE(d.isItemEnabled(1106));
        // The groups whose every member is set stand for them, and the members keep their checks.
        EXPECT_TRUE(d.isChecked(1114));
        EXPECT_TRUE(d.isChecked(1115));
        EXPECT_TRUE(d.isChecked(1083));
        EXPECT_FALSE(d.isItemEnabled(1083));
    });
    EXPECT_EQ(confirmed.text, "65527,1,800,400,16744448,700");
}

TEST_F(MoveMirrorDialogs, MirrorsAndTransformEndsStoreAnEntryOfTheirLists) {
    EXPECT_EQ(added(runLeaveTransformDialog, CMD_LEAVETRANSFORM, [](DrivenDialog& d) { d.click(1163); }).text,
              "0,0,1,0,0");
    const Line transform(CMD_LEAVETRANSFORM, -1, "1,0,1,300,2");
    const Line uncorrected = edited(runLeaveTransformDialog, transform, [](DrivenDialog& d) {
        EXPECT_EQ(d.cbCurSel(1068), 2);
        EXPECT_EQ(d.text(1770), "300");
        d.click(1163);
    });
    EXPECT_EQ(uncorrected.text, "1,0,0,0,0");

    EXPECT_EQ(added(runDialog<ExecMirrorDialog>, CMD_EXECMIRROR, [](DrivenDialog&) {}).flags, 0xFFFFFFFFu);
    const Line exec = added(runDialog<ExecMirrorDialog>, CMD_EXECMIRROR, [](DrivenDialog& d) { d.click(kThirdELine); });
    EXPECT_EQ(exec.flags, 10u);
    EXPECT_EQ(edited(runDialog<ExitMirrorDialog>, Line(CMD_EXITMIRROR, -1, "1,1"),
                     [](DrivenDialog& d) {
                         EXPECT_EQ(d.cbCurSel(1539), 1);
                         d.click(1078);
                     })
                  .text,
              "1,0");

    const Line prepared = added(runPrepareMirrorDialog, CMD_PREPAREMIRROR, [](DrivenDialog& d) {
        d.type(1703, "2");
        d.type(1198, "7");
    });
    EXPECT_EQ(prepared.text, "0,2,7,3,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(prepared.text2, "OID:0 lid:2→7");
    // A typed id that the list does not offer comes back into the box.
    edited(runPrepareMirrorDialog, Line(CMD_PREPAREMIRROR, -1, "5,2,7,32768,0,0,-2,-2,0,0,0,0,0"), [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1539), "5");
        EXPECT_EQ(d.text(1457), "倍率(w,h)");
        EXPECT_TRUE(d.isChecked(1079));
        EXPECT_TRUE(d.isItemEnabled(1229));
    });
}

TEST_F(MoveMirrorDialogs, AScaledMirrorDestinationGoesToThePositionToolAsAFactorOfTheSource) {
    PositionToolStandIn ruzed;
    driveCommandDialog(runPrepareMirrorDialog, {view, 0, CMD_PREPAREMIRROR}, [&](DrivenDialog& d) {
        d.click(1078);
        d.click(1668);
        EXPECT_EQ(d.multilineText(kHintItem), "転送元レイヤーIDを指定して下さい。");
        d.type(1703, "2");
        d.type(1740, "640");
        d.type(1698, "480");
        d.click(1084);
        d.type(1236, "10");
        d.type(1253, "20");
        d.type(1229, "-2");
        d.type(1190, "-2");
        d.click(1670);
        EXPECT_THAT(ruzed.told(), testing::Contains(testing::StartsWith("10,20,320,240,")));
        d.cancel();
    });
}

TEST_F(MoveMirrorDialogs, AnUnsetMirrorDestinationStartsAtTheSourceLayerAndTakesItsSize) {
    PositionToolStandIn ruzed;
    // A plane of 100 x 50 at (30, 40) on layer 310.
    TestSceneView scene(editor,
                        {Line(CMD_BILLBOARD, 310,
                              "1,310,0,255,30,40,100,50,0,1,16,0,-2,5,0,0,0,-1,513,0,*,0,0,-1,-1,-1,0,0,0,0,ＭＳ "
                              "Ｐゴシック,0,400,20,18,128,2,0,16777215",
                              "", 1, 4),
                         Line()});
    driveCommandDialog(runPrepareMirrorDialog, {scene, 1, CMD_PREPAREMIRROR}, [&](DrivenDialog& d) {
        d.type(1703, "310");
        d.type(1236, "-12345");
        d.type(1253, "-12345");
        d.click(1670);
        EXPECT_THAT(ruzed.told(), testing::Contains(testing::StartsWith("30,40,100,50,")));
        // A size typed as 0 is the size asked for.
        d.click(1079);
        d.type(1229, "0");
        d.type(1190, "20");
        d.click(1670);
        EXPECT_THAT(ruzed.told(), testing::Contains(testing::StartsWith("30,40,0,20,")));
        d.cancel();
    });
}

}  // namespace

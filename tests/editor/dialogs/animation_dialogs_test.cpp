/*
 * Drives the animation and flip-book dialogs with scripted clicks and typed text, and compares the
 * line they store, or the refusal they show, with literal values. The fixture opens a dialog
 * either on a new command or on a loaded line, and both ways hand back an optional line, which a
 * test checks before reading it. Numbers such as 1271 are dialog item ids, and the same id can
 * mean different things in different dialogs. A stored text is a comma list read by position, so
 * one field too many or too few changes how a line reopens.
 */
#include <gmock/gmock.h>

#include "editor/dialogs/media/animation_forms.h"
#include "editor/dialogs/media/media_dialogs.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

// The object number item in several of these dialogs, but not in all. The CMD_EXITPARAx2 step
// dialog answers an empty 1270 with the object message, while the control dialog keeps the object
// in 1539 and shows another value in 1270. Look at the dialog before reusing an id.
constexpr int kObjectCombo = 1539;
// An e-line button. Clicking it gives the stored animation line flags 9 further down. Refusal
// cases click it so that a missing e-line cannot be the thing that is refused.
constexpr int kEl2 = 1596;

// gtest builds a new fixture for each test, so a line loaded by one test cannot reach the next.
class AnimationDialogs : public testing::Test {
protected:
    // In a fresh fixture row 0 is an empty line, so the dialog starts from its defaults. The kind
    // is passed separately because one runner can serve several commands: runPlayAnimationDialog
    // takes both CMD_ENTERANIMATION and CMD_VIEWANIMATION.
    std::optional<Line> add(CommandDialogRunner run, CommandType kind, const DialogScript& script) {
        return driveCommandDialog(run, {view, 0, kind}, script);
    }
    // The line has to be loaded before forRow looks at row 0. Loading replaces what the view held,
    // so a second edit in the same test starts from the line passed in and not from the result of
    // the first.
    std::optional<Line> edit(CommandDialogRunner run, const Line& line, const DialogScript& script) {
        view.document().load({line});
        return driveCommandDialog(run, CommandEditParam::forRow(view, 0), script);
    }

    // Declared before the view, which is built from it. Members are built in this order and
    // destroyed in reverse, so the editor outlives the view.
    TestEditor editor;
    // The one empty line is what gives add a row 0 to work on.
    TestSceneView view{editor, {Line()}};
};

TEST_F(AnimationDialogs, RefuseBadInputAndKeepWhatWasTyped) {
    // A case names the runner, the command, the items to press, the texts to type and the message
    // expected. Several cases pin which check answers first. The init dialog with neither a DLT id
    // nor an e-line asks for the id; with the id typed it asks for the e-line; with an e-line and
    // the layer box but no layer it asks for the layer.
    const RefusedInput cases[] = {
        {runPlayAnimationDialog,
         CMD_ENTERANIMATION,
         {},
         {{1271, "400"}},
         "非同期指定の場合は、e-line の設定が必要です。"},
        {runPlayAnimationDialog, CMD_VIEWANIMATION, {1587}, {{1271, "400"}}, "レイヤーＩＤを指定してください。"},
        {runPlayAnimationDialog, CMD_VIEWANIMATION, {1589}, {{1271, "400"}}, "クリッパーＩＤを指定してください。"},
        // Numbers below the least that the line reads back as used: -1 is the event screen, or no DLT.
        {runPlayAnimationDialog,
         CMD_VIEWANIMATION,
         {1587},
         {{1271, "400"}, {1273, "-1"}},
         "「LayerID」には、0 以上を指定して下さい。"},
        {runInitAnimationDialog,
         CMD_INITANIMATION,
         {1585, 1078},
         {{1271, "400"}, {1273, "-1"}},
         "「LayerID」には、0 以上を指定して下さい。"},
        {runAnimationQueueDialog,
         CMD_PREPAREANIMATIONS,
         {1079},
         {{1478, "400"}, {1479, "-1"}},
         "「DLT-ID」には、0 以上を指定して下さい。"},
        {runAnimationStepDialog,
         CMD_NEXTANIMATION,
         {1078},
         {{1271, "402"}, {1272, "-1"}},
         "「開始待ちDLT」には、0 以上を指定して下さい。"},
        // Links that do not begin with their count would open unticked.
        {runPlayAnimationDialog,
         CMD_VIEWANIMATION,
         {1794},
         {{1271, "400"}, {1795, "NULL"}},
         "リンクDLT指定は、1 以上のリンクの数で始めて下さい。"},
        // A proxy file named as the line writes another proxy, or none, would open as that one; a region file named
        // NULL would open as none, and the region's mask flag would be dropped.
        {runPlayAnimationDialog,
         CMD_VIEWANIMATION,
         {1594},
         {{1271, "400"}, {1279, "NULL"}},
         "プロキシファイル名に NULL は使えません。NULL は「なし」の印です。"},
        {runPlayAnimationDialog,
         CMD_VIEWANIMATION,
         {1594},
         {{1271, "400"}, {1279, "-1"}},
         "プロキシファイル名に -1 は使えません。-1 は「自動設定」の印です。"},
        {runPlayAnimationDialog,
         CMD_VIEWANIMATION,
         {1594},
         {{1271, "400"}, {1279, "-3"}},
         "プロキシファイル名に -3 は使えません。-3 は「FF FILL」の印です。"},
        {runPlayAnimationDialog,
         CMD_VIEWANIMATION,
         {1594},
         {{1271, "400"}, {1279, ""}},
         "プロキシファイル名を指定して下さい。プロキシがなければ「なし」を選んで下さい。"},
        {runPlayAnimationDialog,
         CMD_VIEWANIMATION,
         {1599, 1079},
         {{1271, "400"}, {1280, "NULL"}},
         "領域作成ファイル名に NULL は使えません。"},
        {runInitAnimationDialog, CMD_INITANIMATION, {}, {{1272, "33"}}, "DLT-IDを指定してください。"},
        {runInitAnimationDialog, CMD_INITANIMATION, {}, {{1271, "400"}}, "e-line の設定が必要です。"},
        {runInitAnimationDialog, CMD_INITANIMATION, {1585, 1078}, {{1271, "400"}}, "レイヤーＩＤを指定してください。"},
        {runAnimationQueueDialog, CMD_APPENDANIMATIONS, {}, {{1271, "50"}}, "登録するDLT-IDを指定してください。"},
        {runDialog<ExecAnimationDialog>,
         CMD_EXECANIMATION,
         {},
         {{1271, ""}, {1272, "300"}},
         "不透明度（０－１６）を入力してください。"},
        {runDialog<SpeedAnimationDialog>,
         CMD_SPEEDANIMATION,
         {},
         {{1271, ""}, {1272, "500"}},
         "速度(ms/page)を入力してください。-1でデータ標準値となります。"},
        {runAnimationStepDialog,
         CMD_NEXTANIMATION,
         {1078},
         {{1272, "403"}},
         "脱出対象になるDLTのIDを入力してください。"},
        {runDialog<LeaveAnimationDialog>,
         CMD_LEAVEANIMATION,
         {},
         {{kObjectCombo, ""}, {1271, "500"}},
         "オブジェクトＩＤ（０－１）を入力してください。"},
        {runDialog<ExecFlipBookDialog>,
         CMD_EXECPARAx2,
         {},
         {{kObjectCombo, ""}},
         "オブジェクトＩＤ(0～1)を指定してください。"},
        {runAnimationStepDialog, CMD_EXITPARAx2, {}, {{1270, ""}}, "オブジェクトＩＤ(0～1)を指定してください。"},
        {runControlFlipBookDialog,
         CMD_CTRLPARAx2,
         {},
         {{kObjectCombo, ""}, {1272, "AB"}},
         "オブジェクトＩＤを指定してください"},
        {runControlFlipBookDialog,
         CMD_CTRLPARAx2,
         {1080},
         {{kObjectCombo, "1"}, {1271, "-1"}},
         "待ちパターンIDを指定して下さい。-1 は、待たない印と読まれます。"},
        {runInitFlipBookDialog, CMD_INITPARAx2, {}, {{1277, "AB"}}, "e-line を設定してください。"},
        {runInitFlipBookDialog,
         CMD_INITPARAx2,
         {1078},
         {{1277, "AB"}},
         "アニメーションファイル名を指定してください。アニメパターンが横に並んだ画像データです。"},
        {runInitFlipBookDialog,
         CMD_INITPARAx2,
         {kEl2},
         {{1272, "-5"}, {1277, "AB"}},
         "単位時間の設定がただしくありません。"},
        // A width of 0 would open as patterns from a file.
        {runInitFlipBookDialog,
         CMD_INITPARAx2,
         {kEl2},
         {{1229, "0"}, {1277, "AB"}},
         "「dw, dh」には、1 以上を指定して下さい。"},
        // A negative pattern id would turn the line into the batch form.
        {runPrepareFlipBookPatternDialog,
         CMD_PREPAREPARAx2,
         {},
         {{1272, "-1"}},
         "パターンIDを指定してください。０～アニメパターン数-1で、設定するパターンを識別します。"},
        {runPrepareFlipBookPatternDialog,
         CMD_PREPAREPARAx2,
         {},
         {{1272, "3"}},
         "元になる画像ファイルを指定してください。"},
        {runPrepareFlipBookBatchDialog, CMD_PREPAREPARAx2, {}, {{1272, "2"}}, "終了パターンIDを指定してください。"},
        {runPrepareFlipBookBatchDialog,
         CMD_PREPAREPARAx2,
         {1078},
         {{1282, "5"}},
         "開始パターンの、元画像上の領域を指定してください。"},
    };
    // The flip-book cases fix an order too: with 1078 ticked and no e-line chosen, the message is
    // about the file name, so that check has to stay ahead of the e-line one.
    expectRefusals(view, cases);
}

// The thirteenth field of the asynchronous line tells the three targets apart: 0 for the plain
// layer (1587), 1 for the layer with alpha (1588) and 2 for the clipper (1589). The id typed in
// 1273 is the fourth field for all three.
TEST_F(AnimationDialogs, DltPlaysOnALayerOfItsOwnOrAClipper) {
    const auto alpha = add(runPlayAnimationDialog, CMD_ENTERANIMATION, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1273));
        d.type(1271, "400");
        d.click(1588);
        EXPECT_TRUE(d.isItemEnabled(1273));
        EXPECT_FALSE(d.isItemEnabled(1277));
        d.type(1273, "3");
        d.click(1593);
        d.click(kEl2);
        d.ok();
    });
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->type, CMD_ENTERANIMATION);
    // Field three is the DLT 400 and field four the layer 3. The -1 in field fourteen is the mark
    // for an automatic proxy, which the summary shows as 自動; a proxy that is not set is written as
    // NULL.
    EXPECT_EQ(alpha->text, "0,0,400,3,16,0,0,0,-1,-1,-2,-1,1,-1,NULL,0");
    EXPECT_EQ(alpha->text2, "OID:0,LID:3:α,nFade:16,自動,TARGET:0400.dlt");
    EXPECT_EQ(alpha->flags, 9u);

    // Waiting turns the line into the other command, which has an erase time and no e-line.
    const Line layer(CMD_ENTERANIMATION, -1, "0,0,400,3,8,300,10,20,-1,-1,5,0,0,NULL,NULL,0", "", 9, 4);
    // The waiting form has seventeen fields against sixteen: the erase time 500 is inserted before
    // the target field, and the twelfth field goes from 0 to -1. Everything from the target field
    // on moves one place, so the command type must change together with the text.
    const auto waiting = edit(runPlayAnimationDialog, layer, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1587));
        d.tick(1080);
        EXPECT_TRUE(d.isItemEnabled(1277));
        d.type(1277, "500");
        d.ok();
    });
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->type, CMD_VIEWANIMATION);
    EXPECT_EQ(waiting->text, "0,0,400,3,8,300,10,20,-1,-1,5,-1,500,0,NULL,NULL,0");
    // Without the e-line the flags drop from 9 to 0; keeping the old value would leave a waiting
    // line that still names an e-line.
    EXPECT_EQ(waiting->flags, 0u);

    // Switching to a clipper keeps the id 3 and the position 10,20, but the values that belong to
    // a layer return to defaults: 8 becomes 16, 300 becomes 0, 5 becomes -2 and the twelfth field
    // becomes -1.
    const auto clipper = edit(runPlayAnimationDialog, layer, [](DrivenDialog& d) {
        d.click(1589);
        EXPECT_EQ(d.text(1457), "ClipperID(0-7)");
        EXPECT_FALSE(d.isItemEnabled(1274));
        d.ok();
    });
    ASSERT_TRUE(clipper);
    EXPECT_EQ(clipper->text, "0,0,400,3,16,0,10,20,-1,-1,-2,-1,2,NULL,NULL,0");
    EXPECT_EQ(clipper->text2, "OID:0,clipperID:3,TARGET:0400.dlt");
}

TEST_F(AnimationDialogs, OldDltLinesOpenWithoutAProxy) {
    const auto line = edit(runPlayAnimationDialog,
                           Line(CMD_ENTERANIMATION, -1, "1,0,12,-1,16,0,0,0,64,48,-2,33", "", 9), [](DrivenDialog& d) {
                               // None of the proxy buttons may be on, because the short line says
                               // nothing about a proxy. OK must still work with the whole group
                               // unset.
                               for (const int proxy : {1592, 1593, 1594, 1595, 1597})
                                   EXPECT_FALSE(d.isChecked(proxy)) << proxy;
                               EXPECT_TRUE(d.isChecked(1586));
                               d.ok();
                           });
    ASSERT_TRUE(line);
    // Twelve fields go in and sixteen come out. The added ones are the target 0, two NULL names
    // and a 0, while the old 64,48 in fields nine and ten is replaced by -1,-1. The layer -1 is
    // what opened the line with 1586 on.
    EXPECT_EQ(line->text, "1,0,12,-1,16,0,0,0,-1,-1,-2,33,0,NULL,NULL,0");
    EXPECT_EQ(line->version(), 4);
}

TEST_F(AnimationDialogs, PlacementWithoutASizeGoesToThePositionToolAs32Square) {
    // Must exist before the button is pressed, since it collects what the dialog sends.
    PositionToolStandIn ruzed;
    add(runInitAnimationDialog, CMD_INITANIMATION, [&](DrivenDialog& d) {
        d.tick(1078);
        d.type(1236, "10");
        d.type(1229, "");
        d.click(1668);
        // Only x was typed, so the request carries 10 for x, 0 for y, and 32 by 32 for the size
        // left empty. Sending an empty or zero size would give the tool no rectangle to show.
        EXPECT_THAT(ruzed.told(), testing::ElementsAre("0,game.wndclass", testing::StartsWith("10,0,32,32,")));
        d.cancel();
    });
}

TEST_F(AnimationDialogs, AnInitialisationForTheEventScreenKeepsItsPlacementAndColour) {
    // Written with the layer box unticked after its placement was typed; the line still holds them.
    const Line screen(CMD_INITANIMATION, -1, "1,400,-1,10,20,-1,-1,5,-1", "OID：1, LID：-1, TARGET：0400.dlt", 9);
    const auto again = edit(runInitAnimationDialog, screen, confirmed([](DrivenDialog& d) {
                                EXPECT_FALSE(d.isChecked(1078));
                                EXPECT_FALSE(d.isItemEnabled(1236));
                            }));
    ASSERT_TRUE(again);
    // The third field, -1, is what leaves the layer box off. Comparing the whole text shows that
    // 10,20 and the 5 come back although their items are disabled, so storing must not skip an
    // item just because it is disabled.
    EXPECT_EQ(again->text, screen.text);
}

TEST_F(AnimationDialogs, DroppedDltsGiveTheirNumberOrName) {
    // Turns a short path into the one that is dropped. Where a dialog takes a name, the expected
    // text is the short path again.
    const auto game = [this](const char* file) { return std::string(editor.project().paths().toGamePath(file)); };
    add(runPlayAnimationDialog, CMD_VIEWANIMATION, [&](DrivenDialog& d) {
        dropFiles(d, {game("res\\g\\ev\\0400.dlt")});
        EXPECT_EQ(d.text(1271), "400");
        // This button moves the dialog from a DLT number to a file name. Before it, 0400.dlt
        // becomes 400 without its leading zero; after it, the drop fills 1272 with the path, so a
        // name that is no number can be used.
        d.click(1591);
        dropFiles(d, {game("res\\g\\ev\\表.dlt")});
        EXPECT_EQ(d.text(1272), "res\\g\\ev\\表.dlt");
        d.click(1594);
        dropFiles(d, {game("res\\p.zup")}, 1279);
        EXPECT_EQ(d.text(1279), "res\\p.zup");
        d.cancel();
    });
    add(runInitAnimationDialog, CMD_INITANIMATION, [&](DrivenDialog& d) {
        // A file of the wrong kind is answered in the hint item and the dialog stays usable: the
        // next drop, 0012.dlt, still gives 12.
        dropFiles(d, {game("res\\p.zup")});
        EXPECT_EQ(d.text(kHintItem), "dltファイル以外はドロップできません");
        dropFiles(d, {game("res\\g\\ev\\0012.dlt")});
        EXPECT_EQ(d.text(1271), "12");
        d.cancel();
    });
    add(runAnimationQueueDialog, CMD_PREPAREANIMATIONS, [&](DrivenDialog& d) {
        d.tick(1079);
        dropFiles(d, {game("res\\g\\ev\\0401.dlt")}, 1479);
        EXPECT_EQ(d.text(1479), "401");
        d.cancel();
    });
}

// After the object number the line holds six pairs of id and time. A row that is not ticked is
// written as -1,-1 and is not closed up, so 402 stays in the third pair although the second is
// unused. The summary lists the used rows only.
TEST_F(AnimationDialogs, QueueRowsAreUsedOnlyWhenTicked) {
    const auto line = add(runAnimationQueueDialog, CMD_PREPAREANIMATIONS, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1078));
        EXPECT_FALSE(d.isItemEnabled(1480));
        d.type(1478, "400");
        d.tick(1080);
        EXPECT_EQ(d.text(1273), "-1");
        d.type(1480, "402");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "0,400,-1,-1,-1,402,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(line->text2, "OID：0, DLT-ID[time]：400[-1], 402[-1]");

    // The append form has one more field before the pairs, and there 1078 is enabled. The pairs
    // are then 400,50 then 401,-1 then 402,-1 then -1,-1 then 404,5 then 405,6: the fourth row
    // opens unticked, and 405 must still land in the sixth.
    const Line gap(CMD_APPENDANIMATIONS, -1, "1,0,400,50,401,-1,402,-1,-1,-1,404,5,405,6");
    edit(runAnimationQueueDialog, gap, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isItemEnabled(1078));
        EXPECT_TRUE(d.isChecked(1080));
        EXPECT_FALSE(d.isChecked(1081));
        EXPECT_TRUE(d.isChecked(1082));
        EXPECT_EQ(d.text(1483), "405");
        d.cancel();
    });
}

// Only items with a default are emptied here. In the exec and speed dialogs an empty 1271 is
// refused instead, while 1273 and 1272 fall back to a value. kNoItem marks the dialog in which
// nothing is emptied.
TEST_F(AnimationDialogs, EmptyStepItemsTakeTheirDefaults) {
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        int emptied;
        const char* text;
        const char* summary;
    } cases[] = {
        {runDialog<PauseAnimationDialog>, CMD_PAUSEANIMATION, 1271, "0,-1", "OID：0, 停止ページ：即時"},
        {runDialog<ExecAnimationDialog>, CMD_EXECANIMATION, 1273, "0,16,0,-1",
         "OID：0, PAGE：-1, 不透明度：16, F/I時間：0"},
        {runDialog<SpeedAnimationDialog>, CMD_SPEEDANIMATION, 1272, "0,-1,0", "OID：0, 速度(ms/page)：-1, 移行時間：0"},
        {runDialog<LeaveAnimationDialog>, CMD_LEAVEANIMATION, 1271, "0,0,0", "OID：0, F/O時間(ms)：0強制終了"},
        {runDialog<RestartAnimationDialog>, CMD_RESTARTANIMATION, kNoItem, "0", "OID：0"},
    };
    for (const auto& c : cases) {
        const auto line = add(c.run, c.kind, [&](DrivenDialog& d) {
            if (c.emptied != kNoItem)
                d.type(c.emptied, "");
            d.ok();
        });
        ASSERT_TRUE(line) << c.text;
        EXPECT_EQ(line->text, c.text);
        EXPECT_EQ(line->text2, c.summary);
    }
}

TEST_F(AnimationDialogs, FlipBookEndsWithAPatternOnlyWhenBothAreGiven) {
    const auto line = add(runAnimationStepDialog, CMD_EXITPARAx2, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1271));
        d.tick(1079);
        d.type(1271, "-1");
        // One valid id is not enough: 3 is given here, yet the -1 beside it has to stop the whole
        // pattern.
        d.type(1272, "3");
        // Stored, a ticked pattern without both ids would open as no pattern.
        EXPECT_TRUE(refusalOf(d).ends_with("には、0 以上を指定して下さい。"));
        // The refusal leaves the dialog open, so the script can go on. Once the box is off the
        // same texts no longer matter, and the typed 3 is stored as -1.
        d.tick(1079, false);
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "0,0,-1,-1");
    EXPECT_EQ(line->text2, "OID:0 強制終了");
    EXPECT_EQ(line->flags, 4u);
}

TEST_F(AnimationDialogs, FlipBookControlEnablesTheItemsOfItsMode) {
    // The last field, 2, is what 1270 shows. Items of the other modes stay disabled until their
    // button is pressed, as 1274 does after 1614.
    edit(runControlFlipBookDialog, Line(CMD_CTRLPARAx2, -1, "1,3,1,2"), [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1611));
        EXPECT_EQ(d.text(1270), "2");
        EXPECT_TRUE(d.isItemEnabled(1270));
        for (const int item : {1272, 1273, 1274, 1078})
            EXPECT_FALSE(d.isItemEnabled(item)) << item;
        d.click(1614);
        EXPECT_TRUE(d.isItemEnabled(1274));
        d.cancel();
    });
    const auto line = add(runControlFlipBookDialog, CMD_CTRLPARAx2, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1596));
        EXPECT_FALSE(d.isItemEnabled(1271));
        d.ok();
    });
    ASSERT_TRUE(line);
    // The only -1 in the text is the mark for not waiting, which is why a ticked wait with -1
    // typed is refused.
    EXPECT_EQ(line->text, "0,1,5,0,0,0,-1,A");
}

TEST_F(AnimationDialogs, FlipBookAddedToAnObjectNeedsNoELine) {
    // An e-line or unit time given while adding would not be stored: neither can be given then.
    constexpr int kFirstELine = 1585;
    const auto line = add(runInitFlipBookDialog, CMD_INITPARAx2, [](DrivenDialog& d) {
        d.type(1277, "AB");
        // The e-line is chosen first on purpose: ticking 1080 has to clear the choice, not merely
        // disable the button.
        d.click(kFirstELine);
        d.tick(1080);
        EXPECT_FALSE(d.isChecked(kFirstELine));
        EXPECT_FALSE(d.isItemEnabled(kFirstELine));
        EXPECT_FALSE(d.isItemEnabled(1272));
        d.tick(1080, false);
        EXPECT_TRUE(d.isItemEnabled(kFirstELine));
        d.tick(1080);
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "0,0,-1,-1,0,0,800,600,1,0,AB,-2,-1");
    EXPECT_EQ(line->param, 1);
    // All bits set, not 0, is the flags value of this line without an e-line. The param 1 beside
    // it is the sign of adding, and 1080 has to be ticked again when the line is reopened.
    EXPECT_EQ(line->flags, 0xFFFFFFFFu);
    edit(runInitFlipBookDialog, *line, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1080));
        d.cancel();
    });
}

// The steps are the patterns strictly between first and last. From 0 to 4 is five patterns with
// three steps, so sliders 1704 to 1706 are on and 1707 is off; from 0 to 9 is ten patterns with
// eight steps, which reaches 1711.
TEST_F(AnimationDialogs, FlipBookBatchOffersAsManyStepsAsLieBetween) {
    const auto line = add(runPrepareFlipBookBatchDialog, CMD_PREPAREPARAx2, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1704));
        d.type(1272, "0");
        d.type(1282, "4");
        EXPECT_TRUE(d.isItemEnabled(1706));
        EXPECT_FALSE(d.isItemEnabled(1707));
        // Counts outside 3 to 10 leave the rows as they were.
        for (const char* last : {"20", "1", "-5"}) {
            d.type(1282, last);
            EXPECT_TRUE(d.isItemEnabled(1706)) << last;
            EXPECT_FALSE(d.isItemEnabled(1707)) << last;
        }
        d.type(1282, "9");
        EXPECT_TRUE(d.isItemEnabled(1711));
        d.type(1282, "4");
        EXPECT_FALSE(d.isItemEnabled(1707));
        d.slide(1705, 128);
        EXPECT_EQ(d.text(1275), "128");
        d.tick(1078);
        for (const int item : {1743, 1755, 1318, 1321})
            d.type(item, "0");
        for (const int item : {1740, 1698, 1317, 1315})
            d.type(item, "64");
        d.tick(1089);
        d.ok();
    });
    ASSERT_TRUE(line);
    // The two areas 0,0,64,64 are followed by eight step places, whatever the number in use.
    // Slider 1705 is the second, so its 128 stands after a 0, and unused places are 0 too.
    EXPECT_EQ(line->text, "0,0,-1,-2,0,4,-1,800,600,0,0,64,64,0,0,64,64,0,128,0,0,0,0,0,0,512");
    EXPECT_EQ(line->param, -1);

    const Line stored(CMD_PREPAREPARAx2, -1, "0,0,3,-2,0,4,-1,64,48,0,0,64,48,256,0,64,48,64,128,192,0,0,0,0,0,1");
    edit(runPrepareFlipBookBatchDialog, stored, [](DrivenDialog& d) {
        // The first step place holds 64 and moves the first slider, while 1274 stays empty on
        // opening.
        EXPECT_EQ(d.sliderPos(1704), 64);
        EXPECT_EQ(d.text(1274), "");
        EXPECT_TRUE(d.isChecked(1080));
        EXPECT_TRUE(d.isChecked(1078));
        d.cancel();
    });
}

}  // namespace

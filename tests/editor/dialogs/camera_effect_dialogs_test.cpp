/*
 * Checks the camera, clip, filter, raster, weather, blur and quake dialogs by scripting them and
 * comparing stored lines, summaries, flags and refusals with literals. New commands go through
 * helpers that return the stored line. Stored lines are reopened in a view of their own, often to
 * show that saving them again changes nothing or only what it should. Item ids are plain numbers
 * whose meaning depends on the dialog. Fractions and colours are typed in one form and stored as
 * whole numbers, so several tests pin the conversion in both directions.
 */
#include <gtest/gtest.h>

#include "editor/dialogs/camera/camera_dialogs.h"
#include "editor/dialogs/camera/camera_forms.h"
#include "editor/dialogs/effect/screen_effect_dialogs.h"
#include "editor/dialogs/effect/screen_effect_forms.h"
#include "editor/model/project/project.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

// The first e-line button; choosing it gives a stored line flags 8. The table of stored lines also
// uses it as a border: ids from here up are clicked and lower ones are ticked.
constexpr int kFirstELine = 1585;

class CameraEffectDialogs : public CommandDialogTest {
protected:
    // Two rows: a block line at row 0 and an empty line at row 1. The tests that call
    // driveCommandDialog on this view pass row 1, so they work on the empty line below the block.
    CameraEffectDialogs() : CommandDialogTest({Line(CMD_BLOCK, 4, "4,0", "表 [1]"), Line()}) {}
};

TEST_F(CameraEffectDialogs, RefuseWhatTheyCannotStoreAndKeepWhatWasTyped) {
    // Both cases with this message miss by a single pixel. In the first the clip starts at 161 and
    // is 640 wide, which ends at 801 in an area 800 wide. In the second the area starts at 10,10
    // and the clip at 10,9, one row above it. A check of the far edges alone would let the second
    // pass.
    const char kClipOutside[] = "初期クリップ領域が有効領域からはみ出しています。";
    // Many cases fill in one item more than the case before, which pins the order of the checks:
    // weather asks for the source picture, then the movement, then the unit time. The zoom cases
    // lie just outside the range, 0.019 below 0.02 and 1.5 above 1.0.
    const RefusedInput cases[] = {
        {runCreateCameraDialog, CMD_CREATECAMERA, {1078}, {{1274, "1"}}, "減衰値に２未満の値は指定できません。"},
        // A new line has no zoom yet.
        {runPrepareCameraDialog, CMD_PREPARECAMERA, {}, {}, "拡大比率を入力して下さい。1.0～0.0。"},
        {runPrepareCameraDialog, CMD_PREPARECAMERA, {}, {{1739, "0.019"}}, "1.0以下で、0.02以上"},
        {runPrepareCameraDialog, CMD_PREPARECAMERA, {}, {{1739, "1.5"}}, "1.0以下で、0.02以上"},
        {runPrepareCameraDialog, CMD_PREPARECAMERA, {}, {{1743, ""}, {1739, "0.5"}}, "移動比率を入力して下さい。"},
        // A first layer of -1 reads back as the event screen.
        {runPrepareCameraDialog, CMD_PREPARECAMERA, {}, {{1739, "0.5"}, {1703, "-1"}}, "イベント画面の印です"},
        // A layer below 0 reads back as the event screen.
        {runPrepareWeatherDialog,
         CMD_PREPAREWEATHER,
         {1078},
         {{1271, "rain.png"}, {1272, "0"}, {1273, "8"}, {1478, "-1"}},
         "0 以上を指定して下さい。"},
        // A creation picture that reads as the number -1, or is named NULL, reads back as an area.
        {runPrepareWeatherDialog,
         CMD_PREPAREWEATHER,
         {1078, 1586},
         {{1271, "rain.png"}, {1272, "0"}, {1273, "8"}, {1276, "-1.png"}},
         "-1 と読める名前と NULL は使えません"},
        {runPrepareWeatherDialog,
         CMD_PREPAREWEATHER,
         {1078, 1586},
         {{1271, "rain.png"}, {1272, "0"}, {1273, "8"}, {1276, "NULL"}},
         "-1 と読める名前と NULL は使えません"},
        {runDialog<EnterMeslinkDialog>, CMD_ENTERMESLINK, {1078}, {}, "e-line指定を行って下さい。"},
        {runEnterHandycamDialog, CMD_ENTERHANDYCAM, {}, {}, "e-line を設定してください。"},
        {runEnterHandycamDialog,
         CMD_ENTERHANDYCAM,
         {kFirstELine},
         {{1787, "0"},
          {1788, "0"},
          {1786, "800"},
          {1785, "600"},
          {1743, "161"},
          {1755, "0"},
          {1740, "640"},
          {1698, "480"}},
         kClipOutside},
        {runCtrlHandycamDialog,
         CMD_CTRLHANDYCAM,
         {},
         {{1787, "10"},
          {1788, "10"},
          {1786, "100"},
          {1785, "100"},
          {1743, "10"},
          {1755, "9"},
          {1740, "10"},
          {1698, "10"}},
         kClipOutside},
        {runCtrlHandycamDrawDialog, CMD_CTRLHANDYCAM, {1078}, {}, "CGIDを入力して下さい"},
        // The line keeps either a wait or a correction of a forced end.
        {runDialog<ExitColorFilterDialog>,
         CMD_EXITCOLORFILTER,
         {1079, 1078},
         {},
         "「最終データに補正する」は、「終了を待つ」を外したときだけ使えます。"},
        {runDialog<InitRasterDialog>, CMD_INITRASTER, {kFirstELine}, {}, "操作するレイヤーＩＤを入力してください。"},
        // The fields come before the e-line, and the layer's range after it.
        {runDialog<InitRasterDialog>, CMD_INITRASTER, {}, {{1271, "-1"}, {1274, ""}}, "速度を入力してください。"},
        {runDialog<InitRasterDialog>, CMD_INITRASTER, {}, {{1271, "-1"}}, "e-line を設定してください。"},
        {runDialog<InitRasterDialog>, CMD_INITRASTER, {kFirstELine}, {{1271, "-1"}}, "本メソッドはレイヤー専用です。"},
        {runDialog<ParamRasterDialog>,
         CMD_PARAMRASTER,
         {},
         {{1539, ""}},
         "オブジェクトＩＤ（０－１）を入力してください。"},
        {runDialog<ParamRasterDialog>, CMD_PARAMRASTER, {}, {{1272, ""}}, "ぶれ幅を正の整数で入力してください。"},
        {runDialog<InitWeatherDialog>, CMD_INITWEATHER, {}, {}, "e-line を設定してください。"},
        {runPrepareWeatherDialog, CMD_PREPAREWEATHER, {}, {}, "ソース画像を入力してください。"},
        {runPrepareWeatherDialog,
         CMD_PREPAREWEATHER,
         {},
         {{1271, "rain.png"}, {1272, "0"}},
         "移動量を入力してください。"},
        {runPrepareWeatherDialog,
         CMD_PREPAREWEATHER,
         {},
         {{1271, "rain.png"}, {1272, "0"}, {1273, "8"}, {1274, ""}},
         "単位時間(ms)を入力してください。"},
        // A separator in a name would shift every later field.
        {runPrepareWeatherDialog,
         CMD_PREPAREWEATHER,
         {},
         {{1271, "雨,表.png"}, {1272, "0"}, {1273, "8"}},
         "区切り文字"},
        {runPrepareWeatherDialog,
         CMD_PREPAREWEATHER,
         {1078, 1586},
         {{1271, "rain.png"}, {1272, "0"}, {1273, "8"}, {1276, "g\\ev\\a,b.zup"}},
         "区切り文字"},
        {runCtrlWeatherDialog, CMD_CTRLWEATHER, {}, {{1539, ""}}, "オブジェクトＩＤ（０－１）を入力してください。"},
        {runEnterBlurDialog, CMD_ENTERBLUR, {}, {}, "e-line を設定してください。"},
        {runQuakeDialog, CMD_QUAKE, {}, {}, "対象となるレイヤーを指定してください。"},
        {runQuakeDialog, CMD_QUAKE, {}, {{1478, "5"}, {1272, ""}}, "周期を指定してください。"},
        {runQuakeDialog, CMD_QUAKE, {}, {{1478, "5"}, {1539, ""}}, "オブジェクトＩＤを指定してください。"},
        // The further layers are named by the label that they stand under.
        {runQuakeDialog, CMD_QUAKE, {}, {{1478, "-2"}}, "「レイヤー番号」には、-1 以上を指定して下さい。"},
        {runQuakeDialog,
         CMD_QUAKE,
         {1079},
         {{1478, "5"}, {1479, "-2"}},
         "「レイヤー番号」には、-1 以上を指定して下さい。"},
    };
    // A refusal has to leave the dialog open with its texts in place, so the author can correct
    // one item instead of typing all of them again.
    expectRefusals(view, cases);
}

// The tool's answer comes back into the rectangle that was sent, which the request's tag names.
TEST_F(CameraEffectDialogs, HandHeldCameraSendsEachRectangleUnderItsOwnTag) {
    // Neither object is named again below. They take effect just by existing while the dialogs
    // run, so they have to be declared ahead of the loop.
    RecordedLaunches launches;
    ManualClock clock;
    // The dialogs for the hand-held camera and for its control have two rectangles, hence two send
    // buttons and the tags 0 and 1. The drawing dialog has a single rectangle and a single tag.
    const struct {
        CommandDialogRunner run;
        int send;
        int tag;
    } cases[] = {{runEnterHandycamDialog, 1668, 0},
                 {runEnterHandycamDialog, 1670, 1},
                 {runCtrlHandycamDialog, 1668, 0},
                 {runCtrlHandycamDialog, 1670, 1},
                 {runCtrlHandycamDrawDialog, 1668, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.send);
        // Without this, the request left by the case before would satisfy the check for a pending
        // one even if the button sent nothing.
        editor.pendingPosition.reset();
        // The command is derived from the runner, because the motion and the drawing dialog both
        // belong to CMD_CTRLHANDYCAM.
        driveCommandDialog(c.run, {view, 1, c.run == runEnterHandycamDialog ? CMD_ENTERHANDYCAM : CMD_CTRLHANDYCAM},
                           [&](DrivenDialog& d) {
                               d.click(c.send);
                               // The next line reads through the optional, so an empty one has to
                               // stop here. ASSERT_TRUE returns from this lambda only, and the
                               // loop goes on with the next case.
                               ASSERT_TRUE(editor.pendingPosition);
                               EXPECT_EQ(editor.pendingPosition->id, c.tag);
                               // The margins of the valid area, and for the motion the rectangle of the clip.
                               d.click(1625, [](DrivenDialog& margins) { margins.cancel(); });
                               // The drawing dialog is left out because it has no clip to set.
                               if (c.run != runCtrlHandycamDrawDialog)
                                   d.click(1636, [](DrivenDialog& rectangle) { rectangle.cancel(); });
                               d.cancel();
                           });
    }
}

// A list with nothing selected usually reports -1, and that would be stored as the method. The
// lists here have to open on entry 0, so that an untouched dialog writes 0.
TEST_F(CameraEffectDialogs, ListsStartOnTheirFirstEntrySoThatNoIndexIsLost) {
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        std::vector<int> ticked;
        const char* text;
    } cases[] = {
        {runDialog<ClearCameraDialog>, CMD_CLEARCAMERA, {}, "1,0,0"},
        {runDialog<LeaveClipViewDialog>, CMD_LEAVECLIPVIEW, {1163}, "0,2,0,0"},
        {runDialog<LeaveHandycamDialog>, CMD_LEAVEHANDYCAM, {1078}, "0,0,0"},
        {runDialog<DestroyCameraDialog>, CMD_DESTROYCAMERA, {}, "0,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(commandName(c.kind));
        // The scripts only tick boxes and do not press OK; the helper accepts the dialog and
        // returns the line itself, not an optional.
        const Line line = added(c.run, c.kind, [&](DrivenDialog& d) {
            for (const int id : c.ticked)
                d.tick(id);
        });
        EXPECT_EQ(line.text, c.text);
    }
    // A stored method out of range opens on the first entry too.
    const Line stored(CMD_LEAVECLIPVIEW, -1, "0,2,300,9");
    TestSceneView edited(editor, {stored});
    const auto line = driveCommandDialog(runDialog<LeaveClipViewDialog>, CommandEditParam::forRow(edited, 0), pressOk);
    ASSERT_TRUE(line);
    // Only the 9 is replaced, by 0. The 2 and the time 300 before it come back as they were.
    EXPECT_EQ(line->text, "0,2,300,0");
}

// Ratios are stored in units of 1/1024 and the fraction is dropped: 0.3 gives 307.2, stored as
// 307, and 0.02 gives 20.48, stored as 20, while 2 and 1 give 2048 and 1024.
TEST_F(CameraEffectDialogs, ZoomOfTwoHundredthsIsStoredAsTwentyAndReopensAcceptable) {
    const Line line = added(runPrepareCameraDialog, CMD_PREPARECAMERA, [](DrivenDialog& d) {
        d.tick(1079, false);
        d.type(1743, "0.3");
        d.type(1739, "0.02");
        d.type(1703, "5");
        d.type(1318, "2");
        d.type(1415, "1");
    });
    EXPECT_EQ(line.text, "0,16,5,307,307,20,5,2048,2048,1024");
    TestSceneView edited(editor, {line});
    // 20 divided by 1024 is about 0.0195, which is below the lower limit of 0.02. A plain
    // comparison on reopening would refuse a line that the dialog itself had stored, so the limit
    // has to allow for the lost fraction.
    const auto again = driveCommandDialog(runPrepareCameraDialog, CommandEditParam::forRow(edited, 0), pressOk);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, line.text);
}

TEST_F(CameraEffectDialogs, ClipTurnsIntoItsAsynchronousFormAndBack) {
    // Ticking 1043 is what makes the clip asynchronous. The command then changes to CMD_ENTERCLIP,
    // and the e-line clicked here shows as flags 9.
    const Line started = added(runClipDialog, CMD_CLIP, [](DrivenDialog& d) {
        d.tick(1043);
        d.click(1596);
    });
    EXPECT_EQ(started.type, CMD_ENTERCLIP);
    EXPECT_EQ(started.flags, 9u);
    EXPECT_EQ(started.text, "0,0,640,480,500,0,0,0");

    TestSceneView edited(editor, {started});
    // Going back has to drop the e-line as well as change the command. For this command the flags
    // without an e-line are all bits set, not 0.
    const auto waiting = driveCommandDialog(runClipDialog, CommandEditParam::forRow(edited, 0), [](DrivenDialog& d) {
        d.tick(1043, false);
        d.ok();
    });
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->type, CMD_CLIP);
    EXPECT_EQ(waiting->flags, 0xFFFFFFFFu);
}

// With the ratio held, the other side follows the one typed: 400 wide gives 400 × 3/4 = 300 high.
// The position moves as well, so that the eye level stays in place while the size changes.
TEST_F(CameraEffectDialogs, ClipKeepsTheScreensShapeAndEyeLevelWhileTheSizeIsTyped) {
    const Line line = added(runClipDialog, CMD_CLIP, [](DrivenDialog& d) {
        d.tick(1011);
        d.tick(1322);
        // The side that was typed stays as typed.
        d.type(1229, "401");
        // Working the width back from the height would spoil it: 401 × 3/4 is 300.75, cut to 300,
        // and 300 × 4/3 is 400. Only the other side may be written while this one is being typed.
        EXPECT_EQ(d.text(1229), "401");
        d.type(1229, "400");
        EXPECT_EQ(d.text(1190), "300");
        EXPECT_EQ(d.text(1253), "200");
        // Turns the shape on its side, so the same 400 now gives 400 × 4/3 = 533 instead of 300.
        // The width is typed again to have the height worked out anew.
        d.tick(1079);
        d.type(1229, "400");
        EXPECT_EQ(d.text(1190), "533");
    });
    // Both positions fit (600 - height) × 2/3: a height of 300 gives 200, and 533 gives 44.67,
    // stored as 44.
    EXPECT_EQ(line.text, "0,44,400,533,500,0,0,32");
}

TEST_F(CameraEffectDialogs, StoreWhatTheAuthorChose) {
    // Each row gives what is pressed, what is typed, and the text, summary and flags that must
    // result. Items a row does not mention show the defaults, as in the raster row, where only the
    // layer 600 is typed and 1000,8,8 come from the dialog.
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        std::vector<int> ticked;
        std::vector<std::pair<int, const char*>> typed;
        // A colour is typed in hexadecimal and stored in decimal: FF8000 is 255 × 65536 + 128 ×
        // 256 = 16744448. The prepare command with no colour chosen keeps the literal 0xFFFFFFFF
        // in its text instead.
        const char* text;
        const char* summary;
        // The rows that choose the first e-line give 8. The others give 0 or all bits set
        // depending on the command, so the two cannot be swapped.
        unsigned flags;
    } cases[] = {
        {runDialog<InitColorFilterDialog>,
         CMD_INITCOLORFILTER,
         {kFirstELine},
         {{1271, "500"}, {1478, "10"}, {1137, "FF8000"}, {1270, "128"}},
         "0,500,10,16744448,128",
         "OID:0 lid:10 col:0xff8000 (128/256) 500ms",
         8},
        {runDialog<InitColorFilterDialog>,
         CMD_INITCOLORFILTER,
         {},
         {{1478, "3"}},
         "0,0,3,0,0",
         "OID:0 lid:3 col:0x000000 (0/256) 0ms",
         0xFFFFFFFF},
        {runDialog<PrepareColorFilterDialog>,
         CMD_PREPARECOLORFILTER,
         {},
         {{1478, "11"}},
         "0,0,11,0xFFFFFFFF,0",
         "OID:0 lid:11",
         0},
        {runDialog<ExitColorFilterDialog>, CMD_EXITCOLORFILTER, {1079}, {}, "0,2", "OID:0 強制終了 最終補正", 0},
        {runDialog<InitRasterDialog>,
         CMD_INITRASTER,
         {kFirstELine},
         {{1271, "600"}},
         "0,600,1000,8,8,0",
         "OID：0, LID：600, ラスタ高：8, 速度：1000, 揺らぎ：±8",
         8},
        {runDialog<ExitRasterDialog>,
         CMD_EXITRASTER,
         {},
         {{1539, "2"}},
         "2,1",
         "OID：2, 終了後、使用しているレイヤーを破棄します",
         0},
        {runPrepareWeatherDialog,
         CMD_PREPAREWEATHER,
         {},
         {{1271, "rain.png"}, {1272, "0"}, {1273, "8"}},
         "0,-1,rain.png,0,8,120,6,NULL,0,0,0,0,0",
         "OID：0, LID：-1, 移動量：(0,8)/120ms, SRC:rain.png",
         0},
        // Showing on a layer takes a creation method at once.
        {runPrepareWeatherDialog,
         CMD_PREPAREWEATHER,
         {1078},
         {{1271, "rain.png"}, {1272, "0"}, {1273, "8"}, {1478, "700"}, {1275, "16"}, {1276, "g\\ev\\雪.zup"}},
         "0,700,rain.png,0,8,120,16,g\\ev\\雪.zup,0,0,0,0,0",
         "OID：0, LID：700, 移動量：(0,8)/120ms, SRC:rain.png",
         0},
        // Only NULL itself and what reads as -1 stand for an area.
        {runPrepareWeatherDialog,
         CMD_PREPAREWEATHER,
         {1078},
         {{1271, "rain.png"}, {1272, "0"}, {1273, "8"}, {1478, "700"}, {1275, "16"}, {1276, "NULL.png"}},
         "0,700,rain.png,0,8,120,16,NULL.png,0,0,0,0,0",
         "OID：0, LID：700, 移動量：(0,8)/120ms, SRC:rain.png",
         0},
        {runCtrlWeatherDialog,
         CMD_CTRLWEATHER,
         {1607},
         {{1270, "50"}, {1271, "1000"}},
         "0,0,50,1000",
         "OID：0 速度変更50% F/I:1000ms",
         0},
        {runEnterBlurDialog, CMD_ENTERBLUR, {kFirstELine}, {}, "0,-1,500,0,2", "OID：0 Lv2/初期化：なし", 8},
        {runDialog<LeaveBlurDialog>,
         CMD_LEAVEBLUR,
         {1078},
         {},
         "0,1",
         "OID：0, ぼかしバッファを破棄します",
         0xFFFFFFFF},
        // A switched-off row is not stored, whatever its edit holds.
        {runQuakeDialog,
         CMD_QUAKE,
         {1079},
         {{1478, "-1"}, {1479, "7"}},
         "0,0,400,2,8,0,0,-1,7,-2,-2,-2,-2,-2,-2",
         "OID:0, TIME:400, (8,0), LID:[ , -1, 7 ]",
         0},
        {runCreateCameraDialog,
         CMD_CREATECAMERA,
         {},
         {},
         "0,300,0,0,0,0,600",
         "ID:0 標準時間：300ms, 反動無し VC境界LID:600",
         0},
        {runDialog<LeaveCameraDialog>, CMD_LEAVECAMERA, {}, {}, "0,0,0", "実行の自然終了を待つ", 0},
        {runEnterHandycamDialog,
         CMD_ENTERHANDYCAM,
         {kFirstELine},
         {{1787, "0"},
          {1788, "0"},
          {1786, "800"},
          {1785, "600"},
          {1743, "0"},
          {1755, "0"},
          {1740, "640"},
          {1698, "480"},
          {1270, "2"},
          {1271, "4"},
          {1272, "1"},
          {1273, "2"},
          {1274, "100"},
          {1275, "200"}},
         "0,0,640,480,0,0,800,600,2,4,1,2,100,200,0,0,4",
         "領域:0,0(640x480)/ 0,0(800x600), M:2-4, S:1-2, T:100-200, 移動軸はＸ, REF",
         8},
        {runCtrlHandycamDrawDialog,
         CMD_CTRLHANDYCAM,
         {1078},
         {{1074, "12"}},
         "1,12,0,0,0,0",
         "描画 CGID:12, 0,0(0x0)",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(commandName(c.kind));
        const Line line = added(c.run, c.kind, [&](DrivenDialog& d) {
            // Buttons come before texts because pressing one can change other items: ticking 1078
            // in the weather dialog picks a creation method straight away. A check box added to a
            // row with an id of 1585 or more would be clicked, not ticked.
            for (const int id : c.ticked)
                id >= kFirstELine ? d.click(id) : d.tick(id);
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
        });
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.text2, c.summary);
        EXPECT_EQ(line.flags, c.flags);
    }
}

// The colour filter dialog refuses this same pair of choices, but here both are kept. The order
// matters: the correction is ticked while waiting is off, and ticking the wait again disables it
// without clearing it.
TEST_F(CameraEffectDialogs, ACorrectionTickedBeforeWaitingIsKeptWithTheWait) {
    const Line line = added(runDialog<LeaveCameraDialog>, CMD_LEAVECAMERA, [](DrivenDialog& d) {
        d.tick(1078, false);
        d.tick(1079);
        d.tick(1078);
        EXPECT_FALSE(d.isItemEnabled(1079));
    });
    // The 2 is the correction; an untouched dialog stores 0,0,0. The summary is the same for both,
    // so only the text, and the reopened boxes, show that the choice was kept.
    EXPECT_EQ(line.text, "2,0,0");
    EXPECT_EQ(line.text2, "実行の自然終了を待つ");
    opened(runDialog<LeaveCameraDialog>, line, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1078));
        EXPECT_TRUE(d.isChecked(1079));
    });
}

TEST_F(CameraEffectDialogs, DroppedPicturesGiveTheirNumberOrName) {
    const auto game = [this](const char* file) { return std::string(editor.project().paths().toGamePath(file)); };
    // The drawing dialog wants a CG number, so 0123.zup becomes 123, and a png is turned down in
    // the hint item even though its name is a number.
    driveCommandDialog(runCtrlHandycamDrawDialog, {view, 1, CMD_CTRLHANDYCAM}, [&](DrivenDialog& d) {
        dropFiles(d, {game("res\\g\\ev\\0123.png")});
        EXPECT_EQ(d.text(kHintItem), "zupファイル以外はドロップできません");
        dropFiles(d, {game("res\\g\\ev\\0123.zup")});
        EXPECT_EQ(d.text(1074), "123");
        d.cancel();
    });
    driveCommandDialog(runPrepareWeatherDialog, {view, 1, CMD_PREPAREWEATHER}, [&](DrivenDialog& d) {
        // Weather takes names, so the path is kept whole, including the letters that are not
        // ASCII. A drop with no item given goes to the source picture in 1271; the one aimed at
        // 1276 fills the creation picture, once 1078 is ticked.
        dropFiles(d, {game("res\\g\\ev\\雨表.zup")});
        EXPECT_EQ(d.text(1271), "res\\g\\ev\\雨表.zup");
        d.tick(1078);
        dropFiles(d, {game("res\\g\\ev\\mask.zup")}, 1276);
        EXPECT_EQ(d.text(1276), "res\\g\\ev\\mask.zup");
        d.cancel();
    });
}

TEST_F(CameraEffectDialogs, ColourIsShownBackInLowerCase) {
    // The stored 16744448 has to come back as the hexadecimal ff8000, the reverse of what the
    // stored-lines table checks. The object number is 1 here, not the default 0, so 1539 shows
    // that it was read from the line.
    TestSceneView edited(editor, {Line(CMD_INITCOLORFILTER, -1, "1,500,10,16744448,128", "", 8)});
    driveCommandDialog(runDialog<InitColorFilterDialog>, CommandEditParam::forRow(edited, 0), [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1137), "ff8000");
        EXPECT_EQ(d.text(1539), "1");
        d.cancel();
    });
}

}  // namespace

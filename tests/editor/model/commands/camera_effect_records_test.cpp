// The records of cameras, zoom clips, the hand-held camera and the screen effects: raster, weather, colour filter,
// blur and quake.
#include <gtest/gtest.h>

#include <limits>

#include "editor/model/commands/camera/camera.h"
#include "editor/model/commands/camera/clip.h"
#include "editor/model/commands/camera/handycam.h"
#include "editor/model/commands/effect/blur.h"
#include "editor/model/commands/effect/colour_filter.h"
#include "editor/model/commands/effect/quake.h"
#include "editor/model/commands/effect/raster.h"
#include "editor/model/commands/effect/weather.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

constexpr unsigned kNone = static_cast<unsigned>(-1);

TEST(CameraRecords, CreateDestroyAndEndCamerasAndTheirLinks) {
    const RewrittenLine cases[] = {
        {rewrite<CreateCamera>, Line(CMD_CREATECAMERA, -1, "0,300,0,0,0,0,600"), "0,300,0,0,0,0,600",
         "ID:0 標準時間：300ms, 反動無し VC境界LID:600", CMD_CREATECAMERA, -1, 0, 0},
        {rewrite<CreateCamera>, Line(CMD_CREATECAMERA, -1, "0,300,500,100,8,8,600"), "0,300,500,100,8,8,600",
         "ID:0 標準時間：300ms, 反動:8, 減衰:8, 境界:500ms, 実行時間:100ms VC境界LID:600", CMD_CREATECAMERA, -1, 0, 0},
        // Without a recoil the other recoil fields are not in use, and are written as 0.
        {rewrite<CreateCamera>, Line(CMD_CREATECAMERA, -1, "3,250,500,100,0,8,700"), "3,250,0,0,0,0,700",
         "ID:3 標準時間：250ms, 反動無し VC境界LID:700", CMD_CREATECAMERA, -1, 0, 0},
        {rewrite<LeaveCamera>, Line(CMD_LEAVECAMERA, -1, "0,0,0"), "0,0,0", "実行の自然終了を待つ", CMD_LEAVECAMERA, -1,
         0, 0},
        {rewrite<LeaveCamera>, Line(CMD_LEAVECAMERA, -1, "3,250,2"), "3,0,0", "強制終了 位置補正あり,0ms, accel:0",
         CMD_LEAVECAMERA, -1, 0, 0},
        {rewrite<LeaveCamera>, Line(CMD_LEAVECAMERA, -1, "1,0,0"), "1,0,0", "強制終了 位置補正なし", CMD_LEAVECAMERA,
         -1, 0, 0},
        {rewrite<DestroyCamera>, Line(CMD_DESTROYCAMERA, -1, "2,1"), "2,1", "ID:2 画面の後始末を行う",
         CMD_DESTROYCAMERA, -1, 0, 0},
        {rewrite<DestroyCamera>, Line(CMD_DESTROYCAMERA, -1, "7,0"), "7,0", "ID:7", CMD_DESTROYCAMERA, -1, 0, 0},
        {rewrite<ClearCamera>, Line(CMD_CLEARCAMERA, -1, "1,500,2"), "1,500,2", "遷移表示あり time:500 加速:SQR(x)",
         CMD_CLEARCAMERA, -1, 0, 0},
        {rewrite<ClearCamera>, Line(CMD_CLEARCAMERA, -1, "2,0,0"), "2,0,0", "論理初期化あり 遷移表示無し",
         CMD_CLEARCAMERA, -1, 0, 0},
        // Time and method count only with the clean-up.
        {rewrite<ClearCamera>, Line(CMD_CLEARCAMERA, -1, "0,500,2"), "0,0,0", "遷移表示無し", CMD_CLEARCAMERA, -1, 0,
         0},
        {rewrite<EnterMessageLink>, Line(CMD_ENTERMESLINK, -1, "1", "", 8), "1", "ViewClip連動許可", CMD_ENTERMESLINK,
         -1, 8, 0},
        {rewrite<EnterMessageLink>, Line(CMD_ENTERMESLINK, -1, "0", "", 16), "0", "ViewClip連動禁止", CMD_ENTERMESLINK,
         -1, 16, 0},
        {rewrite<LeaveMessageLink>, Line(CMD_LEAVEMESLINK, -1, "5"), "0", "メッセージリンクを解除します。",
         CMD_LEAVEMESLINK, -1, 0, 0},
    };
    expectRewritten(cases);
}

TEST(CameraRecords, LayerRatesInTheNewestLayoutFromEveryOlderOne) {
    const RewrittenLine cases[] = {
        // Version 0: one rate for both axes and both ends, synchronised and without a range.
        {rewrite<PrepareCamera>, Line(CMD_PREPARECAMERA, -1, "1,512,10,20,1024"),
         "1,48,10,512,512,1024,20,512,512,1024", "ID:1 X:0.5～0.5 Y:0.5～0.5 V:1～1 任意：10～20", CMD_PREPARECAMERA,
         -1, 0, 2},
        // Version 1: two rates; the event screen takes no range.
        {rewrite<PrepareCamera>, Line(CMD_PREPARECAMERA, -1, "0,307,-1,-1,800,400", "", 0, 1),
         "0,32,-1,307,400,800,-1,307,400,800",
         "ID:0 X:0.2998046875～0.2998046875 Y:0.390625～0.390625 V:0.78125～0.78125 イベント画面", CMD_PREPARECAMERA,
         -1, 0, 2},
        // An old character target, marked by its end layer, takes the new layer id.
        {rewrite<PrepareCamera>, Line(CMD_PREPARECAMERA, -1, "0,1024,290,-12345,1024,1024", "", 0, 1),
         "0,304,358,1024,1024,1024,358,1024,1024,1024", "ID:0 X:1～1 Y:1～1 V:1～1 キャラUP", CMD_PREPARECAMERA, -1, 0,
         2},
        {rewrite<PrepareCamera>, Line(CMD_PREPARECAMERA, -1, "0,304,294,1024,1024,1024,294,1024,1024,1024", "", 0, 2),
         "0,304,328,1024,1024,1024,328,1024,1024,1024", "ID:0 X:1～1 Y:1～1 V:1～1 キャラ奧", CMD_PREPARECAMERA, -1, 0,
         2},
        {rewrite<PrepareCamera>, Line(CMD_PREPARECAMERA, -1, "2,3,5,1024,512,1024,9,2048,256,512", "", 0, 2),
         "2,3,5,1024,512,1024,9,2048,256,512", "ID:2 X:1～2 Y:0.5～0.25 V:1～0.5 任意：5～9", CMD_PREPARECAMERA, -1, 0,
         2},
        // Synchronised and without a range, the Y rates and the end row follow the X start.
        {rewrite<PrepareCamera>, Line(CMD_PREPARECAMERA, -1, "0,48,5,700,100,600,8,1,2,3", "", 0, 2),
         "0,48,5,700,700,600,8,700,700,600",
         "ID:0 X:0.68359375～0.68359375 Y:0.68359375～0.68359375 V:0.5859375～0.5859375 任意：5～8", CMD_PREPARECAMERA,
         -1, 0, 2},
        {rewrite<PrepareCamera>, Line(CMD_PREPARECAMERA, -1, "0,176,5,1024,1024,512,5,1024,1024,512", "", 0, 2),
         "0,176,5,1024,1024,512,5,1024,1024,512", "ID:0 削除 任意：5～5", CMD_PREPARECAMERA, -1, 0, 2},
    };
    expectRewritten(cases);
}

TEST(CameraRecords, ZoomClipsAndTheEndOfAViewClip) {
    const RewrittenLine cases[] = {
        {rewrite<Clip>, Line(CMD_CLIP, -1, "0,0,640,480,500,0,0,0", "", kNone), "0,0,640,480,500,0,0,0",
         "ST, 実行時間：500ms, ブラー：0, 現在->(0,0)-(640x480) 加速：なし", CMD_CLIP, -1, kNone, 0},
        {rewrite<Clip>, Line(CMD_CLIP, -1, "10,-20,640,480,500,0,0,1048576", "", kNone),
         "10,-20,640,480,500,0,0,1048576", "ST, 実行時間：500ms, ブラー：0, 現在->(+(10),+(-20))-(640x480) 加速：なし",
         CMD_CLIP, -1, kNone, 0},
        // An x not given keeps both coordinates, whatever y holds.
        {rewrite<Clip>, Line(CMD_ENTERCLIP, -1, "-12345,5,-12345,480,300,4,2,33", "", 9),
         "-12345,5,-12345,480,300,4,2,33",
         "HQ/R90, 実行時間：300ms, ブラー：4, 現在->(nowX,nowY)-(nowWx480) 加速：SQR(x)", CMD_ENTERCLIP, -1, 9, 0},
        {rewrite<Clip>, Line(CMD_ENTERCLIP, -1, "0,0,640,-12345,500,0,3,49", "", 16), "0,0,640,-12345,500,0,3,49",
         "HQ/R90, 実行時間：500ms, ブラー：0, 現在->(0,0)-(640xnowH) 加速：log(x)", CMD_ENTERCLIP, -1, 16, 0},
        {rewrite<Clip>, Line(CMD_CLIP, -1, "0,0,640,480,500,0,1,3088", "", kNone), "0,0,640,480,500,0,1,3088",
         "ST/L90, 実行時間：500ms, ブラー：0, 現在->(0,0)-(640x480) 加速：x^2", CMD_CLIP, -1, kNone, 0},
        {rewrite<LeaveClipView>, Line(CMD_LEAVECLIPVIEW, -1, "0,1,0,0"), "0,1,0,0", "実行の自然終了を待つ",
         CMD_LEAVECLIPVIEW, -1, 0, 0},
        {rewrite<LeaveClipView>, Line(CMD_LEAVECLIPVIEW, -1, "0,2,300,1"), "0,2,300,1", "強制終了:位置補正あり, 補間:1",
         CMD_LEAVECLIPVIEW, -1, 0, 0},
        {rewrite<LeaveClipView>, Line(CMD_LEAVECLIPVIEW, -1, "0,0,300,1"), "0,0,0,0", "強制終了:位置補正なし, 補間:0",
         CMD_LEAVECLIPVIEW, -1, 0, 0},
    };
    expectRewritten(cases);
}

TEST(CameraRecords, HandHeldCameraStartsIsControlledRedrawnAndEnds) {
    // The motion of the control form: both areas, the ranges, acceleration 1 and blur 3.
    const RewrittenLine cases[] = {
        {rewrite<EnterHandycam>, Line(CMD_ENTERHANDYCAM, -1, "0,0,640,480,0,0,800,600,2,4,1,2,100,200,0,0,4", "", 8),
         "0,0,640,480,0,0,800,600,2,4,1,2,100,200,0,0,4",
         "領域:0,0(640x480)/ 0,0(800x600), M:2-4, S:1-2, T:100-200, 移動軸はＸ, REF", CMD_ENTERHANDYCAM, -1, 8, 0},
        {rewrite<EnterHandycam>, Line(CMD_ENTERHANDYCAM, -1, "8,8,16,16,0,0,32,32,1,1,1,1,10,10,1,0,59", "", 9),
         "8,8,16,16,0,0,32,32,1,1,1,1,10,10,1,0,59",
         "領域:8,8(16x16)/ 0,0(32x32), M:1-1, S:1-1, T:10-10, 移動軸はＹ, 終了補正, RND", CMD_ENTERHANDYCAM, -1, 9, 0},
        // The control form: the form's 0 first, only the options of the motion, the return.
        {rewrite<ControlHandycam>,
         Line(CMD_CTRLHANDYCAM, -1, "0,0,0,640,480,0,0,800,600,2,4,1,2,100,200,1,3,62,500,2", "", 0, 1),
         "0,0,0,640,480,0,0,800,600,2,4,1,2,100,200,1,3,6,500,2",
         "領域:0,0(640x480)/ 0,0(800x600), M:2-4, S:1-2, T:100-200, 移動軸はＸ, 終了補正, REF", CMD_CTRLHANDYCAM, -1, 0,
         1},
        // Version 0 had no form field.
        {rewrite<ControlHandycam>, Line(CMD_CTRLHANDYCAM, -1, "0,0,640,480,0,0,800,600,2,4,1,2,100,200,1,3,5,300,1"),
         "0,0,0,640,480,0,0,800,600,2,4,1,2,100,200,1,3,5,300,1",
         "領域:0,0(640x480)/ 0,0(800x600), M:2-4, S:1-2, T:100-200, 移動軸はＹ, REF", CMD_CTRLHANDYCAM, -1, 0, 1},
        {rewrite<DrawHandycam>, Line(CMD_CTRLHANDYCAM, -1, "1,12,0,0,0,0", "", 0, 1), "1,12,0,0,0,0",
         "描画 CGID:12, 0,0(0x0)", CMD_CTRLHANDYCAM, -1, 0, 1},
        {rewrite<DrawHandycam>, Line(CMD_CTRLHANDYCAM, -1, "1,7,10,20,300,200", "", 0, 1), "1,7,10,20,300,200",
         "描画 CGID:7, 10,20(300x200)", CMD_CTRLHANDYCAM, -1, 0, 1},
        {rewrite<LeaveHandycam>, Line(CMD_LEAVEHANDYCAM, -1, "-1,4,1"), "-1,0,0", "強制終了：位置補正なし",
         CMD_LEAVEHANDYCAM, -1, 0, 0},
        {rewrite<LeaveHandycam>, Line(CMD_LEAVEHANDYCAM, -1, "0,4,1"), "0,4,1", "強制終了：位置補正あり",
         CMD_LEAVEHANDYCAM, -1, 0, 0},
        {rewrite<LeaveHandycam>, Line(CMD_LEAVEHANDYCAM, -1, "300,4,1"), "300,4,1",
         "強制終了：位置補正あり, TIME：300, BLUR：4", CMD_LEAVEHANDYCAM, -1, 0, 0},
    };
    expectRewritten(cases);
}

TEST(CameraRecords, InitialClipMustLieInsideTheValidAreaEdgesIncluded) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    HandycamMotion motion;
    motion.valid = {0, 0, 800, 600};
    const struct {
        StoredArea clip;
        bool inside;
    } cases[] = {
        {{0, 0, 800, 600}, true},
        {{100, 50, 640, 480}, true},
        {{-1, 0, 640, 480}, false},
        {{0, -1, 640, 480}, false},
        {{161, 0, 640, 480}, false},
        {{0, 121, 640, 480}, false},
        // Typed numbers saturate: the far edge lies past the largest int, not round at the smallest.
        {{kLargest, 0, kLargest, 480}, false},
        {{0, kLargest, 640, kLargest}, false},
    };
    for (const auto& c : cases) {
        motion.clip = c.clip;
        EXPECT_EQ(motion.clipIsInside(), c.inside) << c.clip.x << "," << c.clip.y;
    }
}

TEST(EffectRecords, RasterAndWeather) {
    const RewrittenLine cases[] = {
        {rewrite<InitRaster>, Line(CMD_INITRASTER, -1, "0,600,1000,8,8,0", "", 8), "0,600,1000,8,8,0",
         "OID：0, LID：600, ラスタ高：8, 速度：1000, 揺らぎ：±8", CMD_INITRASTER, -1, 8, 0},
        {rewrite<ParamRaster>, Line(CMD_PARAMRASTER, -1, "1,500,-4"), "1,500,-4", "OID：1, 速度：500, 揺らぎ：±-4",
         CMD_PARAMRASTER, -1, 0, 0},
        {rewrite<ExecRaster>, Line(CMD_EXECRASTER, -1, "2"), "2", "OID：2", CMD_EXECRASTER, -1, 0, 0},
        {rewrite<ExitRaster>, Line(CMD_EXITRASTER, -1, "0,1"), "0,1",
         "OID：0, 終了後、使用しているレイヤーを破棄します", CMD_EXITRASTER, -1, 0, 0},
        {rewrite<ExitRaster>, Line(CMD_EXITRASTER, -1, "0,0"), "0,0", "OID：0, 使用しているレイヤーの処理を行いません",
         CMD_EXITRASTER, -1, 0, 0},
        {rewrite<InitWeather>, Line(CMD_INITWEATHER, -1, "1", "", 9), "1", "OID：1", CMD_INITWEATHER, -1, 9, 0},
        {rewrite<PrepareWeather>, Line(CMD_PREPAREWEATHER, 13, "0,-1,rain.png,0,8,120,6,NULL,0,0,0,0,0"),
         "0,-1,rain.png,0,8,120,6,NULL,0,0,0,0,0", "OID：0, LID：-1, 移動量：(0,8)/120ms, SRC:rain.png",
         CMD_PREPAREWEATHER, 13, 0, 0},
        {rewrite<PrepareWeather>, Line(CMD_PREPAREWEATHER, 13, "0,700,rain.png,0,8,120,16,-1,0,0,800,600,-2"),
         "0,700,rain.png,0,8,120,16,-1,0,0,800,600,-2", "OID：0, LID：700, 移動量：(0,8)/120ms, SRC:rain.png",
         CMD_PREPAREWEATHER, 13, 0, 0},
        // The event screen takes neither layer values nor an area.
        {rewrite<PrepareWeather>, Line(CMD_PREPAREWEATHER, 13, "0,-1,rain.png,0,8,120,16,-1,5,5,5,5,-2"),
         "0,-1,rain.png,0,8,120,6,NULL,0,0,0,0,0", "OID：0, LID：-1, 移動量：(0,8)/120ms, SRC:rain.png",
         CMD_PREPAREWEATHER, 13, 0, 0},
        // The older layout had no transparent colour; a 13th field there is not read.
        {rewrite<PrepareWeather>,
         Line(CMD_PREPAREWEATHER, -1, "1,700,雪表.png,2,3,100,16,g\\ev\\表.zup,0,0,800,600,-2"),
         "1,700,雪表.png,2,3,100,16,g\\ev\\表.zup,0,0,800,600,0", "OID：1, LID：700, 移動量：(2,3)/100ms, SRC:雪表.png",
         CMD_PREPAREWEATHER, 13, 0, 0},
        {rewrite<WeatherFade>, Line(CMD_EXECWEATHER, -1, "1,500"), "1,500", "OID：1, F/I時間(ms)：500", CMD_EXECWEATHER,
         -1, 0, 0},
        {rewrite<WeatherFade>, Line(CMD_EXITWEATHER, -1, "0,800"), "0,800", "OID：0, F/O時間(ms)：800", CMD_EXITWEATHER,
         -1, 0, 0},
        {rewrite<ControlWeather>, Line(CMD_CTRLWEATHER, -1, "0,0,0,0"), "0,0,0,0", "OID：0 pause", CMD_CTRLWEATHER, -1,
         0, 0},
        {rewrite<ControlWeather>, Line(CMD_CTRLWEATHER, -1, "0,0,100,0"), "0,0,100,0", "OID：0 restart",
         CMD_CTRLWEATHER, -1, 0, 0},
        {rewrite<ControlWeather>, Line(CMD_CTRLWEATHER, -1, "0,0,50,1000"), "0,0,50,1000",
         "OID：0 速度変更50% F/I:1000ms", CMD_CTRLWEATHER, -1, 0, 0},
        {rewrite<ControlWeather>, Line(CMD_CTRLWEATHER, -1, "1,0,0,300"), "1,0,0,300", "OID：1 速度変更0% F/I:300ms",
         CMD_CTRLWEATHER, -1, 0, 0},
    };
    expectRewritten(cases);
}

TEST(EffectRecords, ColourFilterBlurAndQuake) {
    const RewrittenLine cases[] = {
        // ff8000 is 16744448.
        {rewrite<InitColorFilter>, Line(CMD_INITCOLORFILTER, -1, "0,500,10,16744448,128", "", 8),
         "0,500,10,16744448,128", "OID:0 lid:10 col:0xff8000 (128/256) 500ms", CMD_INITCOLORFILTER, -1, 8, 0},
        {rewrite<InitColorFilter>, Line(CMD_INITCOLORFILTER, -1, "1,0,3,255,256", "", kNone), "1,0,3,255,256",
         "OID:1 lid:3 col:0x0000ff (256/256) 0ms", CMD_INITCOLORFILTER, -1, kNone, 0},
        {rewrite<PrepareColorFilter>, Line(CMD_PREPARECOLORFILTER, -1, "1,5,11,7,9"), "1,0,11,0xFFFFFFFF,0",
         "OID:1 lid:11", CMD_PREPARECOLORFILTER, -1, 0, 0},
        {rewrite<ExecColorFilter>, Line(CMD_EXECCOLORFILTER, 1, "0,1"), "0,1", "OID:0 非同期実行", CMD_EXECCOLORFILTER,
         1, 0, 0},
        {rewrite<ExecColorFilter>, Line(CMD_EXECCOLORFILTER, 0, "1,0"), "1,0", "OID:1 同期実行", CMD_EXECCOLORFILTER, 0,
         0, 0},
        {rewrite<ExitColorFilter>, Line(CMD_EXITCOLORFILTER, -1, "0,2"), "0,2", "OID:0 強制終了 最終補正",
         CMD_EXITCOLORFILTER, -1, 0, 0},
        {rewrite<ExitColorFilter>, Line(CMD_EXITCOLORFILTER, -1, "0,3"), "0,1", "OID:0 終了を待つ", CMD_EXITCOLORFILTER,
         -1, 0, 0},
        {rewrite<ExitColorFilter>, Line(CMD_EXITCOLORFILTER, -1, "1,0"), "1,0", "OID:1 強制終了", CMD_EXITCOLORFILTER,
         -1, 0, 0},
        {rewrite<EnterBlur>, Line(CMD_ENTERBLUR, -1, "0,-1,500,0,2", "", 8, 1), "0,-1,500,0,2",
         "OID：0 Lv2/初期化：なし", CMD_ENTERBLUR, -1, 8, 1},
        {rewrite<EnterBlur>, Line(CMD_ENTERBLUR, -1, "0,-1,500,49,4", "", 9, 1), "0,-1,500,49,4",
         "OID：0 Lv4/Clip反映/初期化：イベント画面/結果保存", CMD_ENTERBLUR, -1, 9, 1},
        {rewrite<EnterBlur>, Line(CMD_ENTERBLUR, -1, "0,-1,500,0x12,3", "", 9, 1), "0,-1,500,18,3",
         "OID：0 Lv3/初期化：クリップ準備/結果保存", CMD_ENTERBLUR, -1, 9, 1},
        {rewrite<EnterBlur>, Line(CMD_ENTERBLUR, -1, "0,-1,500,0,7", "", 9, 1), "0,-1,500,0,0",
         "OID：0 OFF/初期化：なし", CMD_ENTERBLUR, -1, 9, 1},
        // Version 0: a switch to initialise and a strength, weak or strong, and a sixth field.
        {rewrite<EnterBlur>, Line(CMD_ENTERBLUR, -1, "0,-1,300,1,2,0", "", 8), "0,-1,300,1,2",
         "OID：0 Lv2/初期化：イベント画面", CMD_ENTERBLUR, -1, 8, 1},
        {rewrite<EnterBlur>, Line(CMD_ENTERBLUR, -1, "0,-1,300,0,3,0", "", 8), "0,-1,300,0,0",
         "OID：0 OFF/初期化：なし", CMD_ENTERBLUR, -1, 8, 1},
        {rewrite<LeaveBlur>, Line(CMD_LEAVEBLUR, 0, "0,1", "", kNone), "0,1", "OID：0, ぼかしバッファを破棄します",
         CMD_LEAVEBLUR, 0, kNone, 0},
        {rewrite<LeaveBlur>, Line(CMD_LEAVEBLUR, 0, "0,0", "", kNone), "0,0", "OID：0", CMD_LEAVEBLUR, 0, kNone, 0},
        {rewrite<Quake>, Line(CMD_QUAKE, -1, "0,0,400,2,8,0,0,-1,-2,-2,-2,-2,-2,-2,-2"),
         "0,0,400,2,8,0,0,-1,-2,-2,-2,-2,-2,-2,-2", "OID:0, TIME:400, (8,0), LID:[ , -1 ]", CMD_QUAKE, -1, 0, 0},
        {rewrite<Quake>, Line(CMD_QUAKE, -1, "4,0,300,3,4,6,1,5,7,-2,-3,9,-2,-2,-2"),
         "4,0,300,3,4,6,1,5,7,-2,-3,9,-2,-2,-2", "OID:4, TIME:300, (4,6), LID:[ , 5, 7, 9 ]", CMD_QUAKE, -1, 0, 0},
    };
    expectRewritten(cases);
}

TEST(CameraRecords, RatesAreStoredTruncatedToward0) {
    const struct {
        double value;
        int stored;
    } cases[] = {{1.0, 1024}, {0.5, 512}, {0.3, 307}, {0.02, 20}, {0.019, 19}, {-0.3, -307}, {2.0, 2048}};
    for (const auto& c : cases)
        EXPECT_EQ(toFixed(c.value), c.stored) << c.value;
}

}  // namespace

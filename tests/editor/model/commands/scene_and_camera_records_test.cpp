// The records of layer scenes and their exits, camera pans and applies, view clips and the ends of zooms.
#include <gtest/gtest.h>

#include "editor/model/commands/camera/camera.h"
#include "editor/model/commands/camera/camera_pan.h"
#include "editor/model/commands/camera/clip.h"
#include "editor/model/commands/camera/view_clip.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/layer/layer_scene.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// The flags of a line that has no e-line. Flags are unsigned, so the -1 that marks this becomes
// 4294967295, and the cast keeps the comparison with the rewritten line's flags free of a sign
// change.
constexpr unsigned kNone = static_cast<unsigned>(-1);

// Each row reads a stored line into its record and writes it back, and the expected text shows
// which fields survive. The second field of a SetCamera line is a set of bits: 3 is 1 for the
// transition plus 2 for the start position, and 4 fixes the area. The version 0 row therefore
// gains two fields, grows from five to seven and ends as version 1, although its start is only the
// default 0,0.
TEST(SceneAndCameraRecords, PanAndApplyCameras) {
    // A row holds the rewriting function and the stored line with its command, param, text,
    // summary, flags and version, then the text, summary, command, param, flags and version
    // expected after the rewrite. No row stores a summary, so a summary that matches was made by
    // write.
    const RewrittenLine cases[] = {
        // A synchronous pan keeps no e-line, and shows a kept coordinate as unchanged.
        {rewrite<EnterCamera>, Line(CMD_ENTERCAMERA, 0, "0,-12345,40,300,0", "", 10), "0,-12345,40,300,0",
         "[同期] 視点(不変,40) 300ms 加速：なし", CMD_ENTERCAMERA, 0, kNone, 0},
        // A follow names the character in x, and y becomes 0.
        {rewrite<EnterCamera>, Line(CMD_ENTERCAMERA, 3, "3,4,25,500,3", "", 9), "3,4,0,500,3",
         "[非同期] follow: 500ms 加速：log(x)", CMD_ENTERCAMERA, 3, 9, 0},
        // Version 0 has no start position, which reads as 0, 0.
        {rewrite<SetCamera>, Line(CMD_SETCAMERA, -1, "1,3,-1,200,2", "", 9, 0), "1,3,-1,200,2,0,0",
         "ID:1 遷移表示あり time:200 加速:SQR(x) init:0,0", CMD_SETCAMERA, -1, 9, 1},
        // Without a transition its time and acceleration are 0, and without bit 2 the start too.
        {rewrite<SetCamera>, Line(CMD_SETCAMERA, -1, "4,4,-1,700,1,5,6", "", 16, 1), "4,4,-1,0,0,0,0",
         "ID:4 遷移表示無し 領域固定", CMD_SETCAMERA, -1, 16, 1},
        {rewrite<SetCamera>, Line(CMD_SETCAMERA, -1, "0,1,3,300,0,0,0", "", 8, 1), "0,1,3,300,0,0,0",
         "ID:0 遷移表示あり follow: time:300 加速:なし", CMD_SETCAMERA, -1, 8, 1},
    };
    // The array converts to a span that carries its length, so a new row needs no count. The
    // checks inside do not stop at a failure, and the trace names the command and stored text of
    // the row that failed.
    expectRewritten(cases);
}

// A clip line grows from nine fields to eleven, and -12345 in the last two means that no point of
// interest is given. For LeaveClip the first field chooses between a forced end, 1, and waiting,
// 0. In a forced end the second field decides whether time, blur and acceleration count: with 0
// there, the stored 300,4,2 is written back as 0,0,0, while a waiting line returns the same values
// untouched.
TEST(SceneAndCameraRecords, ClipTheViewAndEndAZoom) {
    const RewrittenLine cases[] = {
        // Version 0 has no point of interest.
        {rewrite<EnterClipView>, Line(CMD_ENTERCLIPVIEW, -1, "0,500,600,0,0,0,0,800,600", "", kNone, 0),
         "0,500,600,0,0,0,0,800,600,-12345,-12345", "実行時間:500ms 現在->(0,0)-(800x600) 加速:なし", CMD_ENTERCLIPVIEW,
         -1, kNone, 1},
        // A ratio of 0.75 is stored as 768.
        {rewrite<EnterClipView>, Line(CMD_ENTERCLIPVIEW, -1, "0,300,255,5,2,4,768,800,600,12,34", "", 12, 1),
         "0,300,255,5,2,4,768,800,600,12,34", "実行時間:300ms follow: 拡大比率:0.75 一時注目点:12,34 加速:SQR(x)",
         CMD_ENTERCLIPVIEW, -1, 12, 1},
        {rewrite<EnterClipView>, Line(CMD_ENTERCLIPVIEW, -1, "0,500,600,24,0,3,0,800,600,12,34", "", kNone, 1),
         "0,500,600,24,0,3,0,800,600,-12345,-12345", "実行時間:500ms follow: 拡大比率:Cam準拠 注目点初期化 加速:なし",
         CMD_ENTERCLIPVIEW, -1, kNone, 1},
        // An area has no point of interest, and a synchronous clip no e-line.
        {rewrite<EnterClipView>, Line(CMD_ENTERCLIPVIEW, -1, "0,500,600,2,1,10,20,400,300,5,5", "", 8, 1),
         "0,500,600,2,1,10,20,400,300,-12345,-12345", "実行時間:500ms 現在->(10,20)-(400x300) 加速:x^2",
         CMD_ENTERCLIPVIEW, -1, kNone, 1},
        {rewrite<LeaveClip>, Line(CMD_LEAVECLIP, -1, "1,0,0,0,0,0,0,0,0,0"), "1,0,0,0,0,0,0,0,0,0",
         "強制終了[ST] 位置補正なし", CMD_LEAVECLIP, -1, 0, 0},
        // Fewer than ten fields: no time, blur or acceleration, and a high-quality end.
        {rewrite<LeaveClip>, Line(CMD_LEAVECLIP, -1, "1,1,0,0,0,0"), "1,1,0,0,0,0,0,0,0,1",
         "強制終了[HQ] 位置補正あり,0ms, blur:0, accel:0", CMD_LEAVECLIP, -1, 0, 0},
        {rewrite<LeaveClip>, Line(CMD_LEAVECLIP, -1, "1,0,0,0,0,0,300,4,2,0"), "1,0,0,0,0,0,0,0,0,0",
         "強制終了[ST] 位置補正なし", CMD_LEAVECLIP, -1, 0, 0},
        // Waiting still stores the rest.
        {rewrite<LeaveClip>, Line(CMD_LEAVECLIP, -1, "0,1,10,20,640,480,300,4,2,1"), "0,1,10,20,640,480,300,4,2,1",
         "実行の自然終了を待つ", CMD_LEAVECLIP, -1, 0, 0},
    };
    expectRewritten(cases);
}

// A typed ratio is multiplied by 1024 and loses its fraction: 0.2 gives 204.8, stored as 204, and
// 0.0001 gives 0.1024, stored as 0. Spaces around the number are accepted. Hexadecimal, infinity,
// a decimal comma and trailing letters are refused, although common C conversions would take some
// of them whole or in part.
TEST(SceneAndCameraRecords, TakeATypedRatioOnlyWhereItIsADecimalNumberTheLineCanHold) {
    const struct {
        const char* typed;
        // Empty when the text is refused. This keeps a refusal apart from a real ratio that rounds
        // down to 0, such as 0.0001. The limits differ by one: -2097152 gives exactly the lowest
        // int and is taken, while 2097152 is refused.
        std::optional<int> stored;
    } cases[] = {
        {"0.75", 768},
        {" 1 ", 1024},
        {"-0.5", -512},
        {"2e-1", 204},
        {"0.0001", 0},
        // 2097152 times 1024 is one more than an int holds.
        {"2097151.9990234375", 2147483647},
        {"2097152", std::nullopt},
        {"-2097152", -2147483647 - 1},
        {"", std::nullopt},
        {"8x", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"1e400", std::nullopt},
        {"1,5", std::nullopt},
        {"表", std::nullopt},
    };
    // The typed text is added to the message because the rows have no names and several expect the
    // same empty result.
    for (const auto& c : cases)
        EXPECT_EQ(typedFixed(c.typed), c.stored) << c.typed;
}

// The newest entering line has 26 fields of its own and then six records of seven, 68 in all.
// Version 2 has six records of five, 56 fields, and versions 0 and 1 have five records, 51 fields.
// The stored version decides how the tail is cut up. Read with the wrong record length, the second
// record would start inside the first. The newest leaving line has 10 fields before the same six
// records, 52 in all.
TEST(SceneAndCameraRecords, MakeAndLeaveLayerScenes) {
    // In these rows bit 30 of the first field, 1073741824, is set wherever the first record does
    // not start with -1. Records that an older layout lacks are filled with
    // -1,0,0,0,0,-12345,-12345, so they come out the same as records stored empty.
    const RewrittenLine cases[] = {
        {rewrite<EnterLayerScene>,
         Line(CMD_FACEUP, -1,
              "0,-2,0,0,*,0,0,-1,-1,0,-1,*,-2,0,0,-1,-1,16,0,0,0,-1,-1,0,0,*,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-"
              "12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-"
              "12345,-12345",
              "", 0, 3),
         "0,-2,0,0,*,0,0,-1,-1,0,-1,*,-2,0,0,-1,-1,16,0,0,0,-1,-1,0,0,*,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-"
         "12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
         "lidCover:n/a,lidEv:n/a,srcEv:0", CMD_FACEUP, -1, 0, 3},
        {rewrite<EnterLayerScene>,
         Line(CMD_FACEUP, -1,
              "1957818731,600,R10,20,302,0,0,640,480,16744448,500,*,550,0,0,-1,-1,12,g\\ev\\表.png,10,20,400,300,0,"
              "1200,g\\gn\\m\\rule.zup,3,1,2,-12345,-1,5,-12345,4,-1,0,-12345,-1,-12345,-12345,-1,0,0,0,0,-12345,-"
              "12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
              "", 0, 3),
         "1957818731,600,R10,20,302,0,0,640,480,16744448,500,*,550,0,0,-1,-1,12,g\\ev\\表.png,10,20,400,300,0,1200,"
         "g\\gn\\m\\rule.zup,3,1,2,-12345,-1,5,-12345,4,-1,0,-12345,-1,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,"
         "0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
         "lidCover:600,lidEv:550,srcEv:g\\ev\\表.png 全退 rule:rule.zup", CMD_FACEUP, -1, 0, 3},
        // Version 2 has six records of five fields, whose corrections are not given.
        {rewrite<EnterLayerScene>,
         Line(CMD_FACEUP, -1,
              "1073741824,-2,0,0,*,0,0,-1,-1,0,-1,*,-2,0,0,-1,-1,16,0,0,0,-1,-1,0,0,*,3,1,2,0,-1,4,-1,0,-12345,-1,-1,0,"
              "0,0,0,-1,0,0,0,0,-1,0,0,0,0,-1,0,0,0,0",
              "", 0, 2),
         "1073741824,-2,0,0,*,0,0,-1,-1,0,-1,*,-2,0,0,-1,-1,16,0,0,0,-1,-1,0,0,*,3,1,2,0,-1,-12345,-12345,4,-1,0,-"
         "12345,-1,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,"
         "-12345,-12345",
         "lidCover:n/a,lidEv:n/a,srcEv:0", CMD_FACEUP, -1, 0, 3},
        // Versions 0 and 1 have five records.
        {rewrite<EnterLayerScene>,
         Line(CMD_FACEUP, -1,
              "1073741824,-2,0,0,*,0,0,-1,-1,0,-1,*,-2,0,0,-1,-1,16,0,0,0,-1,-1,0,0,*,3,1,2,0,-1,-1,0,0,0,0,-1,0,0,0,0,"
              "-1,0,0,0,0,-1,0,0,0,0",
              "", 0, 1),
         "1073741824,-2,0,0,*,0,0,-1,-1,0,-1,*,-2,0,0,-1,-1,16,0,0,0,-1,-1,0,0,*,3,1,2,0,-1,-12345,-12345,-1,0,0,0,0,-"
         "12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-"
         "12345",
         "lidCover:n/a,lidEv:n/a,srcEv:0", CMD_FACEUP, -1, 0, 3},
        // Version 0 has five records of five fields.
        {rewrite<ExitLayerScene>,
         Line(CMD_EXITFACEUP, 0,
              "1073741824,600,*,400,0,0,0,0,-1,-1,3,1,0,0,-1,-1,0,0,0,0,-1,0,0,0,0,-1,0,0,0,0,-1,0,0,0,0", "", 0, 0),
         "1073741824,600,*,400,0,0,0,0,-1,-1,3,1,0,0,-1,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-"
         "12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
         "COVER:600-F/O:400", CMD_EXITFACEUP, 0, 0, 2},
        {rewrite<ExitLayerScene>,
         Line(CMD_EXITFACEUP, 0,
              "128,600,000000.500,0,0,0,0,0,-1,-1,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-"
              "12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
              "", 0, 2),
         "128,600,000000.500,0,0,0,0,0,-1,-1,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-"
         "12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
         "COVER:600-C/O,COL:0x000000.500", CMD_EXITFACEUP, 0, 0, 2},
        // The event layer is kept as typed, and a line that destroys it has param -1.
        {rewrite<ExitLayerScene>,
         Line(CMD_EXITFACEUP, 0,
              "268435456,600,*,-1,R1000,0,0,0,-1,-1,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-"
              "12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
              "", 0, 2),
         "268435456,600,*,-1,R1000,0,0,0,-1,-1,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-"
         "12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
         "COVER:600-KEEP,破棄:R1000", CMD_EXITFACEUP, -1, 0, 2},
        // A colour has the top bit, and is written signed.
        {rewrite<ExitLayerScene>,
         Line(CMD_EXITFACEUP, 0,
              "536870912,600,*,-1,0,-2130771968,0,0,-1,-1,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,"
              "-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
              "", 0, 2),
         "536870912,600,*,-1,0,-2130771968,0,0,-1,-1,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-"
         "12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
         "COVER:600-KEEP,CG:-2130771968", CMD_EXITFACEUP, 0, 0, 2},
    };
    // The signed colour in the last row is 0x80FF0000: as an unsigned number it is 2164195328, and
    // less 4294967296 that gives -2130771968. Both the text and the summary use the signed form.
    expectRewritten(cases);
}

// A star in the stored text stands for no picture. If the summary repeated the star on the first
// write, it would differ from the one made after the line was read back, and confirming an
// unchanged dialog would alter the line.
TEST(SceneAndCameraRecords, ARuleOfStarIsToldAsNoneAsTheLineReadsItBack) {
    EnterLayerScene scene;
    // Both bits are set so that the summary reaches its rule part at all.
    scene.options = EnterLayerScene::kHasEventLayer | EnterLayerScene::kHasTransition;
    scene.transitionImage = "*";
    Line line;
    scene.write(line);
    EXPECT_TRUE(FCString(line.text2).endsWith(" rule:")) << line.text2.c_str();
    Line again;
    // The second line starts empty, so its summary can come only from what the first line's text
    // carried.
    EnterLayerScene::read(line).write(again);
    EXPECT_EQ(again.text2, line.text2);
}

// Covers the choices that share the options word, the area that is typed as texts, and the exit
// made from an open scene. Each setter must change its own bits and leave the others alone.
TEST(SceneAndCameraRecords, LayerScenesKeepTheirChoicesInTheirBits) {
    // The cover's alpha takes two bits. 0x40 says that there is one and 0x80 chooses the second
    // kind, so 0x40 reads as 1, 0xC0 as 2, and 0x80 without 0x40 still as 0.
    const struct {
        unsigned bits;
        int alpha;
    } alphas[] = {{0, 0}, {0x40, 1}, {0xC0, 2}, {0x80, 0}};
    for (const auto& c : alphas) {
        EnterLayerScene scene;
        scene.options = c.bits | EnterLayerScene::kHasCover;
        EXPECT_EQ(scene.coverAlpha(), c.alpha) << c.bits;
        // Rows that read 0 are set to 2 and the others to 0, so both directions are tried. Setting
        // 2 must give both bits, and setting 0 must clear both, while kHasCover stays in each
        // case.
        scene.setCoverAlpha(c.alpha == 0 ? 2 : 0);
        EXPECT_EQ(scene.options, EnterLayerScene::kHasCover | (c.alpha == 0 ? 0xC0u : 0u)) << c.bits;
    }

    // Empty places are 0 and empty or zero sizes the whole; only an area that is not the whole is flagged.
    const struct {
        // The places are texts because they may name a register such as R1. In the second row the
        // empty y becomes 0 and the zero width becomes -1, which means the whole, while the height
        // of 20 keeps the area from being whole.
        TypedArea typed;
        TypedArea stored;
        bool flagged;
    } areas[] = {
        {{"", "", "", "0"}, {}, false},
        {{"R1", "", "0", "20"}, {"R1", "0", "-1", "20"}, true},
    };
    for (const auto& c : areas) {
        EnterLayerScene scene;
        scene.setEventArea(c.typed);
        EXPECT_EQ(scene.eventArea, c.stored) << c.typed.x;
        EXPECT_EQ((scene.options & EnterLayerScene::kHasEventArea) != 0, c.flagged) << c.typed.x;
    }

    // A new exit takes the cover and the event layer of the scene that it ends, or starts a cover of its own.
    EnterLayerScene scene;
    // The exit looks at these bits as well as at the layer names, so they are set before it is
    // made.
    scene.options = EnterLayerScene::kHasCover | EnterLayerScene::kHasEventLayer;
    scene.coverLayer = "R5";
    scene.eventLayer = "520";
    const ExitLayerScene ending = ExitLayerScene::ending(&scene);
    EXPECT_EQ(ending.coverLayer, "R5");
    EXPECT_EQ(ending.eventLayer, "520");
    // Compared as a whole word: the new exit destroys the event layer and has no other choice set,
    // which is why it also leaves the cover.
    EXPECT_EQ(ending.options, ExitLayerScene::kDestroysEventLayer);
    EXPECT_TRUE(ending.leavesCover());
    // A null scene means that there is nothing to end. The exit then gets layer 600 and a time of
    // 400 with no options, so there is no event layer to destroy.
    const ExitLayerScene alone = ExitLayerScene::ending(nullptr);
    EXPECT_EQ(alone.coverLayer, "600");
    EXPECT_EQ(alone.fadeInTime, 400);
    EXPECT_EQ(alone.options, 0u);
}

// Fields are separated by commas, so a comma inside one would push the later fields along by one
// when the line is read. The record throws instead of storing such a text.
TEST(SceneAndCameraRecords, RefuseTextsThatWouldShiftTheirFields) {
    EnterLayerScene scene;
    scene.coverLayer = "6,0";
    Line line;
    EXPECT_THROW(scene.write(line), FieldSeparatorException);
    ExitLayerScene exit;
    // With this option the source holds a colour and a number joined by a period, as in
    // 000000.500. A period inside the colour would move that split, so it is refused here like a
    // comma.
    exit.options = ExitLayerScene::kFadesToColour;
    exit.coverSource = "ff.00";
    EXPECT_THROW(exit.write(line), FieldSeparatorException);
    // A snapshot list holds periods by design.
    exit.options = 0;
    exit.coverSource = "-1.0-600";
    exit.write(line);
    // The first 16 characters cover the options, an empty cover layer, the source with its periods
    // unchanged, and two more fields. A default exit has no cover layer, unlike one made by
    // ending, which fills in 600.
    EXPECT_EQ(line.text.view().substr(0, 16), "0,,-1.0-600,-1,0");
}

}  // namespace

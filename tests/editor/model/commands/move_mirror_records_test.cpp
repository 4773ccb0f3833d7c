// What the records of layer moves, compositions, the scene's fade-out, mirrors and the end of a transform make of
// stored lines.
#include <gtest/gtest.h>

#include "editor/model/commands/layer/composition.h"
#include "editor/model/commands/layer/fade_out.h"
#include "editor/model/commands/layer/layer_move.h"
#include "editor/model/commands/layer/mirror.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// Flags are unsigned, so the stored -1 has to be compared as all bits set.
constexpr unsigned kNoELine = 0xFFFFFFFF;  // -1 in `flags`
// Four unused rows of a sequenced move, each a layer of -3 and the sequence *. A line has six
// rows, so the tests write out the first two themselves.
const std::string kUnusedSequenceRows = "-3,*,-3,*,-3,*,-3,*";
// Four unused rows of a point move, four fields each. Here too a line has six rows.
const std::string kUnusedPointRows = "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";

// The param tells the two layouts apart: 2 is a sequenced move, written as version 2, while 0 and
// 1 are point moves, which stay at version 0. A sequenced line ends with six file names joined by
// semicolons, one per row, so a line without files ends in five bare semicolons.
TEST(MoveRecords, SequencedMovesAreWrittenWithTheirFilesAndPointMovesWithTheirRows) {
    // The second row targets the event screen, -1. The same text is read as version 1, where the
    // row is kept, and as version 0, where it is lost and firstRow is what remains.
    const std::string twoRows = "0,-1,600,1.2,-1,3.4," + kUnusedSequenceRows;
    const std::string threeRows = "5,-1,3,1.2,-1,3.4,-2,5.6,-3,*,-3,*,-3,*";
    const std::string firstRow = "0,-1,600,1.2,-3,*," + kUnusedSequenceRows;
    // The file stands in the first slot and belongs to the first row, which is in use, so this
    // text must come back unchanged.
    const std::string withFile = "0,-1,3,110.0.0.表,-3,*," + kUnusedSequenceRows + ",seq\\表.seq;;;;;";
    const std::string pointRows = "0,500,0,0,3,100,200,0,";
    // These strings are named because the table takes their c_str(); they have to live until
    // expectRewritten has run.
    const std::string twoRowsWritten = twoRows + ",;;;;;", firstRowWritten = firstRow + ",;;;;;",
                      threeRowsWritten = threeRows + ",;;;;;";
    // The layer -4 is no valid target. Its row goes back to -3,* and a.seq, in the second file
    // slot, disappears with it.
    const std::string unusedRow = "0,-1,3,1.2,-4,5.6," + kUnusedSequenceRows + ",;a.seq;;;;";
    const std::string unusedRowWritten = "0,-1,3,1.2,-3,*," + kUnusedSequenceRows + ",;;;;;";
    // The stored text ends after its first row; the other five are filled with -1.
    const std::string onePoint = pointRows + "-1,-1,-1,-1," + kUnusedPointRows;
    // Layers and positions may be expressions such as R1+1. They are kept as text, not turned into
    // numbers.
    const std::string twoPoints = "4,800,1,1,R1+1,R1000,-20,3,7,0,0,1," + kUnusedPointRows;
    // After the stored line come the expected text, summary, type, param, flags and version.
    const RewrittenLine cases[] = {
        // From the second layout on, the event screen (-1) makes a row used; before, only layers do.
        {rewrite<LayerMove>, Line(CMD_ENTERMOVE, 2, twoRows, "", 8, 1), twoRowsWritten.c_str(),
         "[SEQMOVE] OID:0, LID:600,EV", CMD_ENTERMOVE, 2, 8, 2},
        {rewrite<LayerMove>, Line(CMD_ENTERMOVE, 2, twoRows, "", 8, 0), firstRowWritten.c_str(),
         "[SEQMOVE] OID:0, LID:600", CMD_ENTERMOVE, 2, 8, 2},
        {rewrite<LayerMove>, Line(CMD_ENTERMOVE, 2, threeRows, "", 16, 1), threeRowsWritten.c_str(),
         "[SEQMOVE] OID:5, LID:3,EV,WIN", CMD_ENTERMOVE, 2, 16, 2},
        {rewrite<LayerMove>, Line(CMD_ENTERMOVE, 2, withFile, "", 9, 2), withFile.c_str(), "[SEQMOVE] OID:0, LID:3",
         CMD_ENTERMOVE, 2, 9, 2},
        // An unused row keeps neither a sequence nor a file.
        {rewrite<LayerMove>, Line(CMD_ENTERMOVE, 2, unusedRow, "", 9, 2), unusedRowWritten.c_str(),
         "[SEQMOVE] OID:0, LID:3", CMD_ENTERMOVE, 2, 9, 2},
        {rewrite<LayerMove>, Line(CMD_ENTERMOVE, 0, "0,500,0,0,3,100,200,0", "", kNoELine), onePoint.c_str(),
         "OID:0, TIME:500, LID:3", CMD_ENTERMOVE, 0, kNoELine, 0},
        {rewrite<LayerMove>, Line(CMD_ENTERMOVE, 1, twoPoints, "", 12), twoPoints.c_str(),
         "OID:4, TIME:800, LID:R1+1,7", CMD_ENTERMOVE, 1, 12, 0},
        {rewrite<LeaveMove>, Line(CMD_LEAVEMOVE, 5, "5,0"), "5,0", "OID:5, 強制終了する", CMD_LEAVEMOVE, 5, 0, 0},
        {rewrite<LeaveMove>, Line(CMD_LEAVEMOVE, 6, "6,1", "", 1), "6,1", "OID:6, 終了を待つ", CMD_LEAVEMOVE, 6, 1, 0},
    };
    expectRewritten(cases);
}

// Still serves two commands, so the type must come from the stored line. A short list is filled up
// to six layers with -1. A stray -5 stays in the text but is left out of the summary. LeaveStill
// names its picture by four digits, 5 as 0005.zup, and mentions the fade time only when it is not
// 0.
TEST(MoveRecords, CompositionsKeepTheirTypeAndRestoresNameTheirPicture) {
    const RewrittenLine cases[] = {
        {rewrite<Still>, Line(CMD_STILL, -1, "600,-1,602,-1,-1,-1"), "600,-1,602,-1,-1,-1", "対象Layer：600,602",
         CMD_STILL, -1, 0, 0},
        {rewrite<Still>, Line(CMD_ENTERSTILL, -1, "600,-5,601"), "600,-5,601,-1,-1,-1", "対象Layer：600,601",
         CMD_ENTERSTILL, -1, 0, 0},
        {rewrite<LeaveStill>, Line(CMD_LEAVESTILL, -1, "1,0,5"), "1,0,5", "復帰させる, 表示ＣＧ：0005.zup",
         CMD_LEAVESTILL, -1, 0, 0},
        {rewrite<LeaveStill>, Line(CMD_LEAVESTILL, -1, "1,500,-1"), "1,500,-1", "復帰させる, Fade時間(ms)：500",
         CMD_LEAVESTILL, -1, 0, 0},
        {rewrite<LeaveStill>, Line(CMD_LEAVESTILL, -1, "0,0,-1"), "0,0,-1", "復帰させない", CMD_LEAVESTILL, -1, 0, 0},
    };
    expectRewritten(cases);
}

// Version 0 starts with the time and has one mask, which is split into the two leading fields:
// 262144 becomes 2624 and 0, 16640 becomes 192 and 7, and the missing 400 is filled in. From
// version 1, 49151 (0xBFFF) gains 0x10000 and becomes 114687. The reserved end is 0x4000: 49153
// (0xC001) is written as 32769 (0x8001). The last field always equals the param, and flags of
// 262144 are reset to 0.
TEST(MoveRecords, SceneFadeOutsComeUpToDateAndDropTheReservedEnd) {
    const RewrittenLine cases[] = {
        {rewrite<FadeOutScene>, Line(CMD_FADEOUTEVENT, 50, "64,0,800,400,16744448,50", "", 0, 2),
         "64,0,800,400,16744448,50", "LID:メッセージより奥が対象 後始末:[ Ch ]", CMD_FADEOUTEVENT, 50, 0, 2},
        // The layer fade came with the third layout; an older line that ends everything ends it too.
        {rewrite<FadeOutScene>, Line(CMD_FADEOUTEVENT, 83, "0,49151,500,400,0,83", "", 0, 1), "0,114687,500,400,0,83",
         "LID:全体が対象 後始末:[ 全非同期演出 ]", CMD_FADEOUTEVENT, 83, 0, 2},
        {rewrite<FadeOutScene>, Line(CMD_FADEOUTEVENT, 83, "500,262144,0,0,83", "", 262144, 0), "2624,0,500,400,0,83",
         "LID:全体が対象 後始末:[ 33 34 Ch ]", CMD_FADEOUTEVENT, 83, 0, 2},
        {rewrite<FadeOutScene>, Line(CMD_FADEOUTEVENT, 83, "500,16640,0,0,83", "", 0, 0), "192,7,500,400,0,83",
         "LID:全体が対象 後始末:[ MES Ch 移動 点滅 天気 ]", CMD_FADEOUTEVENT, 83, 0, 2},
        {rewrite<FadeOutScene>, Line(CMD_FADEOUTEVENT, 700, "520093703,49153,300,400,255,700", "", 0, 2),
         "520093703,32769,300,400,255,700", "LID:700 後始末:[ 音 環 LP VC CL CF CM ML 移動 変 ]", CMD_FADEOUTEVENT, 700,
         0, 2},
    };
    expectRewritten(cases);
}

// A short PrepareMirror is filled with zeros up to thirteen fields. ExecMirror has only its object
// in the text, and its flags, -1 or 10, must pass through untouched. ExitMirror masks its option:
// 3 gives 1 and 2 gives 0. LeaveTransform without correction clears the time and acceleration that
// belong to it, so 300,2 becomes 0,0.
TEST(MirrorRecords, MirrorsAndTheEndOfATransformKeepWhatTheyStore) {
    const RewrittenLine cases[] = {
        {rewrite<PrepareMirror>, Line(CMD_PREPAREMIRROR, -1, "0,2,7,3"), "0,2,7,3,0,0,0,0,0,0,0,0,0", "OID:0 lid:2→7",
         CMD_PREPAREMIRROR, -1, 0, 0},
        {rewrite<PrepareMirror>, Line(CMD_PREPAREMIRROR, -1, "3,2,7,32963,-12345,10,-2,-2,5,6,100,50,12"),
         "3,2,7,32963,-12345,10,-2,-2,5,6,100,50,12", "OID:3 lid:2→7", CMD_PREPAREMIRROR, -1, 0, 0},
        {rewrite<ExecMirror>, Line(CMD_EXECMIRROR, -1, "1", "", kNoELine), "1", "OID:1", CMD_EXECMIRROR, -1, kNoELine,
         0},
        {rewrite<ExecMirror>, Line(CMD_EXECMIRROR, -1, "0", "", 10), "0", "OID:0", CMD_EXECMIRROR, -1, 10, 0},
        // Only bit 0 destroys the destinations.
        {rewrite<ExitMirror>, Line(CMD_EXITMIRROR, -1, "1,3"), "1,1", "OID:1 転送先を破棄する", CMD_EXITMIRROR, -1, 0,
         0},
        {rewrite<ExitMirror>, Line(CMD_EXITMIRROR, -1, "0,2"), "0,0", "OID:0", CMD_EXITMIRROR, -1, 0, 0},
        // Waiting hides the correction from the summary, not from the text.
        {rewrite<LeaveTransform>, Line(CMD_LEAVETRANSFORM, -1, "0,1,1,300,1"), "0,1,1,300,1",
         "OID:0 実行の自然終了を待つ", CMD_LEAVETRANSFORM, -1, 0, 0},
        {rewrite<LeaveTransform>, Line(CMD_LEAVETRANSFORM, -1, "1,0,1,300,1"), "1,0,1,300,1",
         "OID:1 強制終了 位置補正あり,300, accel:1", CMD_LEAVETRANSFORM, -1, 0, 0},
        {rewrite<LeaveTransform>, Line(CMD_LEAVETRANSFORM, -1, "0,0,0,300,2"), "0,0,0,0,0",
         "OID:0 強制終了 位置補正なし", CMD_LEAVETRANSFORM, -1, 0, 0},
    };
    expectRewritten(cases);
}

}  // namespace

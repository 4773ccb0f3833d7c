// The records of snapshots, zoom blurs, overlays, DLT billboard layers and palette changes.
#include <gtest/gtest.h>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/layer/dlt_billboard.h"
#include "editor/model/commands/layer/overlay.h"
#include "editor/model/commands/layer/palette.h"
#include "editor/model/commands/layer/snapshot.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// The first field is -2 for the view, -1 for the event screen or else a layer. Only a layer shows
// its range in the summary. The size is left out when both sides are -1, but 320 by -1 is shown as
// it stands. Folder and file are two fields that the summary joins into one path.
TEST(OverlayRecords, SnapshotsNameTheirRangeSizeFileAndBackground) {
    const RewrittenLine cases[] = {
        {rewrite<Snapshot>, Line(CMD_SNAPSHOT, -1, "-2,0,-1,-1,0,.\\,shot.zup"), "-2,0,-1,-1,0,.\\,shot.zup",
         "対象:VIEW,.\\shot.zup", CMD_SNAPSHOT, -1, 0, 0},
        {rewrite<Snapshot>, Line(CMD_SNAPSHOT, -1, "600,5,-1,-1,0,g\\表\\,a.zup"), "600,5,-1,-1,0,g\\表\\,a.zup",
         "対象LID:600以下,g\\表\\a.zup", CMD_SNAPSHOT, -1, 0, 0},
        {rewrite<Snapshot>, Line(CMD_SNAPSHOT, -1, "600,1,-1,-1,0,.\\,a.zup"), "600,1,-1,-1,0,.\\,a.zup",
         "対象LID:600より奧,.\\a.zup", CMD_SNAPSHOT, -1, 0, 0},
        {rewrite<Snapshot>, Line(CMD_SNAPSHOT, -1, "600,6,320,-1,0,.\\,a.zup"), "600,6,320,-1,0,.\\,a.zup",
         "対象LID:600以上,サイズ:320x-1,.\\a.zup", CMD_SNAPSHOT, -1, 0, 0},
        {rewrite<Snapshot>, Line(CMD_SNAPSHOT, -1, "600,1026,-1,-1,0,.\\,a.zup"), "600,1026,-1,-1,0,.\\,a.zup",
         "対象LID:600より手前,.\\a.zup", CMD_SNAPSHOT, -1, 0, 0},
        // The background is a Windows colour: 255 is red.
        {rewrite<Snapshot>, Line(CMD_SNAPSHOT, -1, "-1,776,640,480,255,.\\,R1300"), "-1,776,640,480,255,.\\,R1300",
         "対象:イベント画面,サイズ:640x480,.\\R1300,BG:0xff0000", CMD_SNAPSHOT, -1, 0, 0},
        // The background comes back as typed from the summary that names it, and as six digits from one that does not.
        {rewrite<Snapshot>,
         Line(CMD_SNAPSHOT, -1, "-1,776,640,480,255,.\\,R1300",
              "対象:イベント画面,サイズ:640x480,.\\R1300,BG:0xFF0000"),
         "-1,776,640,480,255,.\\,R1300", "対象:イベント画面,サイズ:640x480,.\\R1300,BG:0xFF0000", CMD_SNAPSHOT, -1, 0,
         0},
        {rewrite<Snapshot>,
         Line(CMD_SNAPSHOT, -1, "-1,776,640,480,255,.\\,R1300", "対象:イベント画面,サイズ:640x480,.\\R1300,BG:0xff"),
         "-1,776,640,480,255,.\\,R1300", "対象:イベント画面,サイズ:640x480,.\\R1300,BG:0xff0000", CMD_SNAPSHOT, -1, 0,
         0},
        // The range of the view's snapshot has no meaning; the summary leaves it out.
        {rewrite<Snapshot>, Line(CMD_SNAPSHOT, -1, "-2,5,-1,-1,0,.\\,a.zup"), "-2,5,-1,-1,0,.\\,a.zup",
         "対象:VIEW,.\\a.zup", CMD_SNAPSHOT, -1, 0, 0},
    };
    expectRewritten(cases);
}

// The range is printed with at least two lower-case digits: 8 as 0x08 and 13 as 0x0d. When the
// shortest length is 0 only the longest is shown, so 10,0 reads 10 while 40,10 reads 40～10. A
// fade-in of -1 is printed like any other value.
TEST(OverlayRecords, ZoomBlursShowTheirLengthsAndRangeInHexadecimal) {
    const RewrittenLine cases[] = {
        {rewrite<ZoomSnapshot>, Line(CMD_ZOOMSNAP, -1, "600,400,300,40,10,1,-1,8,24,1,300"),
         "600,400,300,40,10,1,-1,8,24,1,300",
         "LID:600 中心:400,300 長さ:40～10 F/I:300 加速:1 対象:-1 0x08 精度:24 濃度:1", CMD_ZOOMSNAP, -1, 0, 0},
        {rewrite<ZoomSnapshot>, Line(CMD_ZOOMSNAP, -1, "601,0,0,10,0,0,5,13,16,2,-1"), "601,0,0,10,0,0,5,13,16,2,-1",
         "LID:601 中心:0,0 長さ:10 F/I:-1 加速:0 対象:5 0x0d 精度:16 濃度:2", CMD_ZOOMSNAP, -1, 0, 0},
    };
    expectRewritten(cases);
}

// Lengths are swapped when the shortest exceeds the longest and do not go below 0: -5 and 3 become
// 3 and 0. At least one frame is needed, so 0 and -4 become 1. The density is held between 1 and
// 16: 99 becomes 16, and 0 and -3 become 1.
TEST(OverlayRecords, ZoomBlursPutTheirValuesInOrderAndInRange) {
    const struct {
        int longest, shortest, frames, density;
        int correctedLongest, correctedShortest, correctedFrames, correctedDensity;
    } cases[] = {
        {10, 40, 24, 1, 40, 10, 24, 1},
        {-5, 3, 0, 99, 3, 0, 1, 16},
        {20, 0, -4, 0, 20, 0, 1, 1},
        {20, 0, 48, -3, 20, 0, 48, 1},
    };
    for (const auto& c : cases) {
        ZoomSnapshot blur;
        blur.longestBlur = c.longest;
        blur.shortestBlur = c.shortest;
        blur.frameCount = c.frames;
        blur.density = c.density;
        // The test calls the correction directly on the record, without a line, so it checks these
        // limits apart from the text format.
        blur.correct();
        EXPECT_EQ(blur.longestBlur, c.correctedLongest) << c.longest;
        EXPECT_EQ(blur.shortestBlur, c.correctedShortest) << c.longest;
        EXPECT_EQ(blur.frameCount, c.correctedFrames) << c.frames;
        EXPECT_EQ(blur.density, c.correctedDensity) << c.density;
    }
}

// The first field is the kind of source, 0 to 3, and decides how the source is named: a CG number,
// a file, a snapshot or a layer. Kind 3 also depends on the options: with 16385 the source 12
// reads T12間接参照, and with 1 the source 30 reads LSNP:30. A snapshot's position is summed up as the
// whole view.
TEST(OverlayRecords, OverlaysAreCreatedFromEachSourceAndFromTheFirstLayout) {
    // In the first layout 8193 (0x2001) carries kind 2 and 131073 (0x20001) kind 3; both leave
    // options of 1. So "20,3,1,5,6,8193,600" gains a leading 2, its options move before the
    // position 5,6, the missing size becomes -12345 twice, and 0,0,-1,-1 is added at the end.
    const RewrittenLine cases[] = {
        {rewrite<CreateOverlay>,
         Line(CMD_CREATEOVERLAY, -1, "0,10,1,1,32769,0,0,-12345,-12345,500,0,0,-1,-1", "", 0, 1),
         "0,10,1,1,32769,0,0,-12345,-12345,500,0,0,-1,-1", "対象LID:10 ID:1 Z:1 CGID:500 POS: -> 0,0(-12345x-12345)",
         CMD_CREATEOVERLAY, -1, 0, 1},
        {rewrite<CreateOverlay>,
         Line(CMD_CREATEOVERLAY, -1, "1,20,2,-3,1,-12345,-12345,100,50,g\\表.png,10,20,30,40", "", 0, 1),
         "1,20,2,-3,1,-12345,-12345,100,50,g\\表.png,10,20,30,40",
         "対象LID:20 ID:2 Z:-3 CG:g\\表.png POS:10,20(30x40) -> -12345,-12345(100x50)", CMD_CREATEOVERLAY, -1, 0, 1},
        {rewrite<CreateOverlay>,
         Line(CMD_CREATEOVERLAY, -1, "2,20,3,1,16777217,0,0,-12345,-12345,600,0,0,-1,-1", "", 0, 1),
         "2,20,3,1,16777217,0,0,-12345,-12345,600,0,0,-1,-1", "対象LID:20 ID:3 Z:1 SNAP:600 POS:ビュー全体",
         CMD_CREATEOVERLAY, -1, 0, 1},
        {rewrite<CreateOverlay>, Line(CMD_CREATEOVERLAY, -1, "3,20,4,2,16385,0,0,-12345,-12345,12,0,0,-1,-1", "", 0, 1),
         "3,20,4,2,16385,0,0,-12345,-12345,12,0,0,-1,-1",
         "対象LID:20 ID:4 Z:2 SRC:T12間接参照 POS: -> 0,0(-12345x-12345)", CMD_CREATEOVERLAY, -1, 0, 1},
        // The first layout: target, id, z-order, position, options and source; the kind was an option.
        {rewrite<CreateOverlay>, Line(CMD_CREATEOVERLAY, -1, "20,3,1,5,6,8193,600"),
         "2,20,3,1,1,5,6,-12345,-12345,600,0,0,-1,-1", "対象LID:20 ID:3 Z:1 SNAP:600 POS:ビュー全体", CMD_CREATEOVERLAY,
         -1, 0, 1},
        {rewrite<CreateOverlay>, Line(CMD_CREATEOVERLAY, -1, "20,5,1,0,0,131073,30"),
         "3,20,5,1,1,0,0,-12345,-12345,30,0,0,-1,-1", "対象LID:20 ID:5 Z:1 LSNP:30 POS: -> 0,0(-12345x-12345)",
         CMD_CREATEOVERLAY, -1, 0, 1},
        {rewrite<CreateOverlay>, Line(CMD_CREATEOVERLAY, -1, "20,4,-2,-12345,-12345,1,g\\a.zup"),
         "1,20,4,-2,1,-12345,-12345,-12345,-12345,g\\a.zup,0,0,-1,-1",
         "対象LID:20 ID:4 Z:-2 CG:g\\a.zup POS: -> -12345,-12345(-12345x-12345)", CMD_CREATEOVERLAY, -1, 0, 1},
    };
    expectRewritten(cases);
}

// A change line is the layer followed by eight rows of five fields: overlay, change word and three
// values. The first row is always written out here, and seven may be unused. An overlay of -1
// marks a row as unused. DestroyOverlay joins several overlays with dots and uses -1 for all of
// them.
TEST(OverlayRecords, OverlaysAreDrawnChangedAndDestroyed) {
    // The comma comes first so that rows can be appended directly to a text that ends in a number.
    const std::string unused = ",-1,0,0,0,0";
    std::string sevenUnused;
    for (int i = 0; i < 7; ++i)
        sevenUnused += unused;
    // Cuts the seven unused rows down to six, 6 times 11 characters, for the lines whose second
    // row is written out.
    const std::string sixUnused = sevenUnused.substr(0, 6 * unused.size());
    const std::string twoRows = "20,3,673,0,0,0,7,1028,-5,12,4" + sixUnused;
    const std::string oneRow = "20,3,673,0,0,0" + sevenUnused;
    const std::string shown = "20,3,1,0,0,0" + sevenUnused;
    // The overlay is -1 but the other fields hold 5,6,7,8; the rewritten line must equal shown,
    // where they are 0.
    const std::string withUnusedValues = "20,3,1,0,0,0,-1,5,6,7,8" + sixUnused;
    const RewrittenLine cases[] = {
        {rewrite<DrawOverlay>, Line(CMD_DRAWOVERLAY, -1, "20,3,g\\表.zup"), "20,3,g\\表.zup",
         "対象LID:20 ID:3 g\\表.zup", CMD_DRAWOVERLAY, -1, 0, 0},
        {rewrite<CtrlOverlay>, Line(CMD_CTRLOVERLAY, -1, oneRow), oneRow.c_str(), "対象LID:20 ID:3", CMD_CTRLOVERLAY,
         -1, 0, 0},
        {rewrite<CtrlOverlay>, Line(CMD_CTRLOVERLAY, -1, twoRows), twoRows.c_str(), "対象LID:20 ID:3 ID:7",
         CMD_CTRLOVERLAY, -1, 0, 0},
        // A row that is not in use is written with its filler, whatever it held.
        {rewrite<CtrlOverlay>, Line(CMD_CTRLOVERLAY, -1, withUnusedValues), shown.c_str(), "対象LID:20 ID:3",
         CMD_CTRLOVERLAY, -1, 0, 0},
        {rewrite<DestroyOverlay>, Line(CMD_DESTROYOVERLAY, -1, "20,-1"), "20,-1", "対象LID:20 全オーバーレイ",
         CMD_DESTROYOVERLAY, -1, 0, 0},
        {rewrite<DestroyOverlay>, Line(CMD_DESTROYOVERLAY, -1, "20,1.4.12"), "20,1.4.12", "対象LID:20 ID:1.4.12",
         CMD_DESTROYOVERLAY, -1, 0, 0},
    };
    expectRewritten(cases);
}

// Set is stored as 1, Clear as 2 and Keep as 0 in an attribute's two bits. One Set and three
// Clears give 1 + 32 + 128 + 512 = 673, the word used in the change lines above.
TEST(OverlayRecords, OverlayChangesKeepEachAttributeInTwoBits) {
    using Attribute = CtrlOverlay::Attribute;
    using Change = CtrlOverlay::Change;
    CtrlOverlay::Row row;
    row.setChange(Attribute::Shown, Change::Set);
    row.setChange(Attribute::RankMask256, Change::Clear);
    row.setChange(Attribute::Additive, Change::Clear);
    row.setChange(Attribute::Clipped, Change::Clear);
    EXPECT_EQ(row.word, 673u);
    // Going back to Keep has to erase the old bits, not just add new ones: only the 1 goes, 673 to
    // 672, and the other attributes stay.
    row.setChange(Attribute::Shown, Change::Keep);
    EXPECT_EQ(row.word, 672u);
    EXPECT_EQ(row.change(Attribute::RankMask), Change::Keep);
    EXPECT_EQ(row.change(Attribute::Clipped), Change::Clear);
    // A word read from a stored line may still hold this value; the Set bit then wins over the
    // Clear bit.
    row.word = 0x3;  // both bits, which no dialog writes
    EXPECT_EQ(row.change(Attribute::Shown), Change::Set);
}

// EnterMask copies its layer into the param and its picture number into the flags: 12345 appears
// in both text and flags although the stored line had none. The number is padded to four digits in
// the file name, and longer ones stay whole.
TEST(OverlayRecords, DltBillboardLayersAndPaletteChanges) {
    // Colours here are plain RGB, unlike the background of a snapshot: 255 is 0x0000ff, blue. The
    // time is unsigned, so 4294967295 must not turn into -1. ExitPalette looks at the lowest bit
    // alone, so 2 is written as 0, and ExecPalette writes 3 as 1.
    const RewrittenLine cases[] = {
        {rewrite<EnterMask>, Line(CMD_ENTERMASK, 83, "83,1,0,0"), "83,1,0,0", "LID:83, 対象:0001.dlt (0, 0)",
         CMD_ENTERMASK, 83, 1, 0},
        {rewrite<EnterMask>, Line(CMD_ENTERMASK, 90, "90,12345,-10,20"), "90,12345,-10,20",
         "LID:90, 対象:12345.dlt (-10, 20)", CMD_ENTERMASK, 90, 12345, 0},
        {rewrite<InitPalette>, Line(CMD_INITPALETTE, 0, "0,300,1000,0,15,16711680", "", 9), "0,300,1000,0,15,16711680",
         "OID:0 1000ms index:15->0xff0000", CMD_INITPALETTE, 0, 9, 0},
        // Whatever follows the last field is not read; the object and the fourth field are always 0.
        {rewrite<InitPalette>, Line(CMD_INITPALETTE, 0, "3,10,4294967295,7,0,255,9", "", 16), "0,10,4294967295,0,0,255",
         "OID:0 4294967295ms index:0->0x0000ff", CMD_INITPALETTE, 0, 16, 0},
        {rewrite<PreparePalette>, Line(CMD_PREPAREPALETTE, -1, "0,0,200,65280"), "0,0,200,65280",
         "OID:0 index:200->0x00ff00", CMD_PREPAREPALETTE, -1, 0, 0},
        {rewrite<ExecPalette>, Line(CMD_EXECPALETTE, -1, "0,0"), "0,0", "OID:0 同期", CMD_EXECPALETTE, -1, 0, 0},
        {rewrite<ExecPalette>, Line(CMD_EXECPALETTE, -1, "0,3"), "0,1", "OID:0 非同期", CMD_EXECPALETTE, -1, 0, 0},
        {rewrite<ExitPalette>, Line(CMD_EXITPALETTE, -1, "0,1"), "0,1", "OID:0 終了を待つ", CMD_EXITPALETTE, -1, 0, 0},
        {rewrite<ExitPalette>, Line(CMD_EXITPALETTE, -1, "0,2"), "0,0", "OID:0 強制終了", CMD_EXITPALETTE, -1, 0, 0},
    };
    expectRewritten(cases);
}

// A comma inside one of these fields would be read back as a border between two fields, so write
// throws instead of storing such a line. This holds for a snapshot's file although it is the last
// field, and for the source of an overlay, which has more fields after it.
TEST(OverlayRecords, AFileNameThatHoldsASeparatorIsRefused) {
    UxQuilletEditData line;
    Snapshot snapshot;
    snapshot.file = "a,b.zup";
    EXPECT_THROW(snapshot.write(line), FieldSeparatorException);
    CreateOverlay overlay;
    overlay.sourceText = "g\\a,b.png";
    EXPECT_THROW(overlay.write(line), FieldSeparatorException);
    DestroyOverlay destroyed;
    // The list is joined by dots; a comma typed in place of one must be refused, or 12 would
    // become a field of its own.
    destroyed.ids = "1.4,12";
    EXPECT_THROW(destroyed.write(line), FieldSeparatorException);
}

}  // namespace

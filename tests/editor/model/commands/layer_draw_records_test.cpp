// What the records of layer draws, transforms, fireworks control and clippers make of stored lines.
#include <gtest/gtest.h>

#include "editor/model/commands/effect/fireworks_control.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/layer/clippers.h"
#include "editor/model/commands/layer/draw_layer.h"
#include "editor/model/commands/layer/transform.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// The unsigned form of -1, expected to come back unchanged in the flags of a transform.
constexpr unsigned kNoELine = 0xFFFFFFFF;

// Builds a line of a given layout version, with -1 as parameter, an empty summary and no flags.
// The version matters to DrawLayer, whose rows are stored with 0 or 1 and written with 1.
Line versioned(CommandType type, const char* text, int version) {
    Line line(type, -1, text);
    // Sets type, parameter and text again, because set takes all the values together with the
    // version.
    line.set(type, -1, text, "", 0, version);
    return line;
}

TEST(LayerDrawRecords, AreWrittenInTheNewestLayout) {
    // DrawLayer writes 18 fields: a line of 17 gets 255 at the end, and one of seven gets ten
    // zeros and then 255. For EnterTransform, 123137 loses 8192 and becomes 114945, while the
    // third row keeps a lone 8192. CtrlFireworks writes eight rows after its object number. A row
    // of -2 drops what follows its semicolon, "abc", -7 and an empty row become -1, and -3 in the
    // first row asks for the end and turns the definition after it into -1.
    const RewrittenLine cases[] = {
        // The summary's rotation names are those of the other axis, as stored lines have them.
        {rewrite<DrawLayer>, versioned(CMD_DRAWLAYER, "3,-1,60,800,0,25472,7,0,0,-1,-1,0,0,-1,-1,0,0,255", 1),
         "3,-1,60,800,0,25472,7,0,0,-1,-1,0,0,-1,-1,0,0,255", "dLID：7's alpha, sLID：3, 縦回転 RM:1", CMD_DRAWLAYER,
         -1, 0, 1},
        {rewrite<DrawLayer>, versioned(CMD_DRAWLAYER, "1,-1,61,500,0,4352,2,0,0,-1,-1,0,0,-1,-1,0,0,255", 1),
         "1,-1,61,500,0,4352,2,0,0,-1,-1,0,0,-1,-1,0,0,255", "dLID：2, sCGID：1, 横回転 RM:0", CMD_DRAWLAYER, -1, 0, 1},
        {rewrite<DrawLayer>, versioned(CMD_DRAWLAYER, "5,-1,255,0,9,514,2,10,20,300,200,1,2,3,4,0,0,17", 1),
         "5,-1,255,0,9,514,2,10,20,300,200,1,2,3,4,0,0,17", "dLID：2, sPAL：5, 画面更新を行わない", CMD_DRAWLAYER, -1,
         0, 1},
        // Seventeen fields, without a source kind: the mask's highest value is not known yet.
        {rewrite<DrawLayer>, versioned(CMD_DRAWLAYER, "300,3,518,500,0,0,5,0,0,-1,-1,0,0,-1,-1,0,0", 0),
         "300,3,518,500,0,0,5,0,0,-1,-1,0,0,-1,-1,0,0,255", "dLID：5, TIME：500, MASK-3", CMD_DRAWLAYER, -1, 0, 1},
        {rewrite<DrawLayer>, versioned(CMD_DRAWLAYER, "300,-1,1,0,0,256,5", 1),
         "300,-1,1,0,0,256,5,0,0,0,0,0,0,0,0,0,0,255", "dLID：5, sCGID：300, 効果なしで描画", CMD_DRAWLAYER, -1, 0, 1},

        {rewrite<EnterTransform>,
         Line(CMD_ENTERTRANSFORM, 0, "0,3,500,0,0,514,0,0,0,0,0,0,0,0,0,0,0,0,0,0,400,300", "", kNoELine),
         "0,3,500,0,0,514,0,0,0,0,0,0,0,0,0,0,0,0,0,0,400,300", "OID:0 LID:3 TM:500/0 加速:なし D->0,0,400,300",
         CMD_ENTERTRANSFORM, 0, kNoELine, 0},
        // Only one of the two quality options is kept; an area that is not given is written as zeros.
        {rewrite<EnterTransform>,
         Line(CMD_ENTERTRANSFORM, 1, "7,40,1200,100,3,123137,0,0,0,0,10,20,-12345,-12345,0,0,0,0,9,9,9,9", "", 9),
         "7,40,1200,100,3,114945,0,0,0,0,10,20,-12345,-12345,0,0,0,0,0,0,0,0",
         "OID:7 LID:40 TM:1200/100 加速:log(x) 非同期 HQ S->10,20,-12345,-12345", CMD_ENTERTRANSFORM, 1, 9, 0},
        {rewrite<EnterTransform>, Line(CMD_ENTERTRANSFORM, 0, "0,3,300,0,1,8192", "", kNoELine),
         "0,3,300,0,1,8192,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "OID:0 LID:3 TM:300/0 加速:x^2 後無", CMD_ENTERTRANSFORM,
         0, kNoELine, 0},

        {rewrite<CtrlFireworks>, Line(CMD_CTRLFIREWORKS, -1, "0,2;;300,-2;5,-1,abc,-7,3,,-1"),
         "0,2;;300,-2,-1,-1,-1,3,-1,-1", "OID:0", CMD_CTRLFIREWORKS, -1, 0, 0},
        {rewrite<CtrlFireworks>, Line(CMD_CTRLFIREWORKS, -1, "0,-3,1;;300"), "0,-3,-1,-1,-1,-1,-1,-1,-1",
         "OID:0, 終了要求", CMD_CTRLFIREWORKS, -1, 0, 0},

        {rewrite<CreateClipper>, Line(CMD_CREATECLIPPER, -1, "2,129,300,399,g\\ev\\表.zup"),
         "2,129,300,399,g\\ev\\表.zup", "ID:2 (View) range:300～399/適用有/更新有", CMD_CREATECLIPPER, -1, 0, 0},
        {rewrite<CreateClipper>, Line(CMD_CREATECLIPPER, -1, "0,64,0,10,0xff"), "0,64,0,10,0xff",
         "ID:0 (Event) range:0～10", CMD_CREATECLIPPER, -1, 0, 0},
        {rewrite<SetClipper>, Line(CMD_SETCLIPPER, -1, "0,3,40,128"), "0,3,40,128", "ID:3/関連付けるLID:40/更新有",
         CMD_SETCLIPPER, -1, 0, 0},
        {rewrite<SetClipper>, Line(CMD_SETCLIPPER, -1, "1,2,0,3"), "1,2,0,3", "ID:2/Clipperの再関連付", CMD_SETCLIPPER,
         -1, 0, 0},
        {rewrite<DestroyClipper>, Line(CMD_DESTROYCLIPPER, -1, "-1,129"), "-1,129",
         "全CLIPPERの破棄/レイヤーの関連付解除/更新有", CMD_DESTROYCLIPPER, -1, 0, 0},
        {rewrite<DestroyClipper>, Line(CMD_DESTROYCLIPPER, -1, "4,0"), "4,0", "ID:4", CMD_DESTROYCLIPPER, -1, 0, 0},
    };
    expectRewritten(cases);
}

// A comma inside a file name or a row's definition would be read back as the start of another
// field and shift all that follow, so write throws instead of storing such a line.
TEST(LayerDrawRecords, RefuseFreeTextThatHoldsTheirSeparator) {
    CreateClipper clipper;
    clipper.file = "g\\a,b.zup";
    CtrlFireworks fireworks;
    // The semicolons belong to a definition and are allowed; the comma before the 1 is what makes
    // this row unwritable. It sits in the fourth row, so rows beyond the first are checked too.
    fireworks.rows[3] = {CtrlFireworks::Row::Change::Define, "0;;300,1"};
    // Both calls may share this line, as its content is not looked at after a throw.
    Line line;
    EXPECT_THROW(clipper.write(line), FieldSeparatorException);
    EXPECT_THROW(fireworks.write(line), FieldSeparatorException);
}

}  // namespace

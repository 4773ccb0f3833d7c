// What the records of pictures, billboards, blinks and fades make of stored lines.
#include <gtest/gtest.h>

#include "editor/model/commands/layer/billboard.h"
#include "editor/model/commands/layer/blink.h"
#include "editor/model/commands/layer/draw.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// Gives an empty string when the count is zero or less.
std::string repeated(const char* text, int count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

// One stored line and everything expected of the line written from it. The type has no field here,
// since it has to stay that of the stored line.
struct Rewritten {
    Line (*rewrite)(Line);
    Line stored;
    std::string text;
    std::string summary;
    // Not always the stored parameter: the records derive it from the text, so a picture stored
    // with 0 can come back with its colour, and a billboard whose layer is an expression such as
    // R1+1 has 0.
    int param;
    unsigned flags;
    // The version the record writes, which is higher than the stored one wherever an older layout
    // was read.
    int version;
};

void expectRewrites(std::span<const Rewritten> cases) {
    for (const Rewritten& c : cases) {
        // The rewrite runs before the trace is set up, so the trace is attached to the checks
        // below but not to a failure raised inside the rewrite.
        const Line written = c.rewrite(c.stored);
        SCOPED_TRACE(c.stored.text.c_str());
        EXPECT_EQ(written.type, c.stored.type);
        EXPECT_EQ(written.text, c.text);
        EXPECT_EQ(written.text2, c.summary);
        EXPECT_EQ(written.param, c.param);
        EXPECT_EQ(written.flags, c.flags);
        EXPECT_EQ(written.version(), c.version);
    }
}

constexpr unsigned kNone = 0xFFFFFFFF;  // -1 in `flags`

// A picture line has sixteen fields. The fourth is the duration, which also ends up in the flags:
// 500 gives 500, and the -1 of the DLTMASK row gives kNone, though the stored lines here carry no
// flags.
TEST(LayerRecords, DrawLinesKeepTheirTransitionFiltersAndCleanUp) {
    // Fields six to thirteen of a picture line: six zeros and then -1 twice.
    const std::string noArea = ",0,0,0,0,0,0,-1,-1,";
    // The fourteenth field collects the filters as bits. 65539 is 0x10003: 1 and 2 are the two
    // flips and 0x10000 prepares for scaling. 524480 is 0x800C0 and gives both blurs. In the
    // colour row, -2130771968 is 0x80FF0000 as an unsigned number; without the top byte the
    // summary shows 0xff0000.
    const Rewritten cases[] = {
        {rewrite<DrawPicture>, Line(CMD_DRAW, 1234, "1234,9,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0"),
         "1234,9,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0", "CG：1234, フェード( 500ms )", 1234, 500, 0},
        // A colour has the top bit, which makes the stored number negative.
        {rewrite<DrawPicture>, Line(CMD_DRAW, 0, "-2130771968,1,0,0,0,0,0,0,0,0,0,-1,-1,0,0,0"),
         "-2130771968,1,0,0,0,0,0,0,0,0,0,-1,-1,0,0,0", "COL：0xff0000, 効果無し", -2130771968, 0, 0},
        {rewrite<DrawPicture>, Line(CMD_DRAW, 5, "5,32793,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0"),
         "5,32793,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0", "CG：R5参照, フェード( 500ms )", 5, 500, 0},
        {rewrite<DrawPicture>, Line(CMD_DRAW, 1234, "1234,31,2,600,0,0,0,0,0,0,0,-1,-1,65539,0,16385"),
         "1234,31,2,600,0,0,0,0,0,0,0,-1,-1,65539,0,16385",
         "CG：1234, カード→( 600ms ) /上下反転 /左右反転 /拡縮準備 ED-MUS", 1234, 600, 0},
        {rewrite<DrawPicture>, Line(CMD_DRAW, 1234, "1234,-1,1,500,0,0,0,0,0,0,0,10,20,524480,3,0"),
         "1234,-1,1,500,0,0,0,0,0,0,0,10,20,524480,3,0", "CG：1234, MASK-3 /ぼけ強 /ぼけ弱", 1234, 500, 0},
        {rewrite<DrawPicture>, Line(CMD_DRAW, 400, "400,531,401,-1,0" + noArea + "8,0,0"),
         "400,531,401,-1,0" + noArea + "8,0,0", "CG：400, DLTMASK /セピア化", 400, kNone, 0},
        {rewrite<DrawPicture>, Line(CMD_DRAW, 300, "300,255,0,0,0" + noArea + "0,0,0"),
         "300,255,0,0,0" + noArea + "0,0,0", "CG：300, 更新無し", 300, 0, 0},
        // Fifteen fields: one word is both the variant and the clean-up, unless the transition is negative.
        {rewrite<DrawPicture>, Line(CMD_DRAW, 300, "300,9,0,500,0" + noArea + "4,3"),
         "300,9,0,500,0" + noArea + "4,3,3", "CG：300, フェード( 500ms ) /グレイ化 ED-MUS ED-ENV", 300, 500, 0},
        {rewrite<DrawPicture>, Line(CMD_DRAW, 300, "300,-3,16777215,800,0,0,0,0,0,0,0,-1,400,0,529"),
         "300,-3,16777215,800,0,0,0,0,0,0,0,-1,400,0,529,0", "CG：300, 回想.2", 300, 800, 0},
        {rewrite<DrawPicture>, Line(CMD_DRAW, 300, "300,-2,0,800,0,0,0,0,0,0,0,0,0,0,529,1"),
         "300,-2,0,800,0,0,0,0,0,0,0,0,0,0,529,1", "CG：300, 回想.1 ED-MUS", 300, 800, 0},
    };
    expectRewrites(cases);
}

// The written flags repeat the first field and the parameter repeats the layer number in the
// second, whatever the stored line had there. The old line with flags 0 and first field 12
// therefore comes back with flags 12.
TEST(LayerRecords, BillboardsAreWrittenInTheNewestLayout) {
    // The first 18 fields of a billboard, which are the same in old and new layouts.
    const std::string head = "0,300,12,0,0,0,800,600,400,9,16,0,-2,0,0,0,0,-1,";
    // The font is the last value of the line and holds commas of its own, so it has to be read as
    // the whole rest of the text. Where no font matters, the rows use just "f".
    const std::string font = "ＭＳ ゴシック,24,0,0,400,0,0,0,128";
    const std::string snapshot =
        "3,320,0,0,0,0,800,600,0,9,16,0,-2,0,0,0,0,5,922861584,0,-1.0-600,0,0,-1,-1,pa.x,1,2,3,4,";
    // The newest layout, version 4, has the four numbers of a source area between the file name
    // and the text output. The version 2 row lacks them and gets 0,0,-1,-1; the oldest row ends at
    // its file name and gets two zeros before it and defaults after it. The colour 255 is shown as
    // 0xff0000, with red in the low byte, unlike the colours of pictures.
    const Rewritten cases[] = {
        {rewrite<Billboard>, Line(CMD_BILLBOARD, 300, head + "0,0,*,0,0,-1,-1,-1,0,0,0,0," + font, "", 0, 4),
         head + "0,0,*,0,0,-1,-1,-1,0,0,0,0," + font, "LID:300,C08,対象:12", 300, 0, 4},
        {rewrite<Billboard>, Line(CMD_BILLBOARD, 600, "12,600,0,0,1,2,3,4,0,9,16,0,-2,0,700,300,0,-1,表.zup"),
         "12,600,0,0,1,2,3,4,0,9,16,0,-2,0,700,300,0,-1,0,0,表.zup,0,0,-1,-1,-1,0,0,0,0,",
         "LID:600,C08,対象:表.zup,一時表示(700ms)", 600, 12, 4},
        {rewrite<Billboard>, Line(CMD_BILLBOARD, 300, head + "16777216,16711680,*,pa.x,1,2,3,4," + font, "", 0, 2),
         head + "16777216,16711680,*,0,0,-1,-1,pa.x,1,2,3,4," + font, "LID:300,C08,対象:12,monotone,文字出力：pa.x",
         300, 0, 4},
        {rewrite<Billboard>,
         Line(CMD_BILLBOARD, 310, "1,310,0,255,0,0,100,50,0,1,16,0,-2,5,0,0,0,-1,515,0,*,0,0,-1,-1,-1,0,0,0,0,f", "", 1,
              4),
         "1,310,0,255,0,0,100,50,0,1,16,0,-2,5,0,0,0,-1,515,0,*,0,0,-1,-1,-1,0,0,0,0,f",
         "LID:310,C08,対象:0xff0000,α-17,α-256:clr", 310, 1, 4},
        {rewrite<Billboard>, Line(CMD_BILLBOARD, 320, snapshot + font, "", 3, 4), snapshot + font,
         "LID:320,C24,新,透,対象:snap:-1.0-600 BL9,相対LID：5,加算合成,monotone,LR-flip,TB-filp,文字出力：pa.x", 320, 3,
         4},
        {rewrite<Billboard>,
         Line(CMD_BILLBOARD, 0, "2,R1+1,0,0,5,7,800,600,0,519,16,0,-2,0,0,0,0,-1,512,0,a.png,1,2,30,40,-1,0,0,0,0,f",
              "", 2, 4),
         "2,R1+1,0,0,5,7,800,600,0,519,16,0,-2,0,0,0,0,-1,512,0,a.png,1,2,30,40,-1,0,0,0,0,f",
         "LID:R1+1,C08,対象:a.png,領域: 1,2 30x40:clr", 0, 2, 4},
        // A file or a snapshot list keeps "*" as typed, and an empty one empty; only the others mark none by "*".
        {rewrite<Billboard>,
         Line(CMD_BILLBOARD, 0, "2,0,0,0,5,7,800,600,0,519,16,0,-2,0,0,0,0,-1,512,0,*,0,0,-1,-1,-1,0,0,0,0,f", "", 2,
              4),
         "2,0,0,0,5,7,800,600,0,519,16,0,-2,0,0,0,0,-1,512,0,*,0,0,-1,-1,-1,0,0,0,0,f", "LID:0,C08,対象:*:clr", 0, 2,
         4},
        {rewrite<Billboard>,
         Line(CMD_BILLBOARD, 0, "3,0,0,0,5,7,800,600,0,519,16,0,-2,0,0,0,0,-1,512,0,,0,0,-1,-1,-1,0,0,0,0,f", "", 3, 4),
         "3,0,0,0,5,7,800,600,0,519,16,0,-2,0,0,0,0,-1,512,0,,0,0,-1,-1,-1,0,0,0,0,f", "LID:0,C08,対象:snap::clr", 0, 3,
         4},
    };
    expectRewrites(cases);
}

TEST(LayerRecords, RemovedBillboardsNameTheirTransition) {
    // A time of -1 means removal without a transition and gives flags of kNone; 0 is still a fade,
    // of no length. The options may be stored in hex, 0xD, and are written in decimal, 13. A line
    // with two fields gets 0 and "*" added. The last row has no text at all, so its layer 300
    // comes from the parameter and its time of 200 from the flags.
    const Rewritten cases[] = {
        {rewrite<RemoveBillboard>, Line(CMD_REMOVEBILLBOARD, 300, "300,-1,0,*", "", kNone, 3), "300,-1,0,*",
         "LID:300, 破棄のみ行う", 300, kNone, 3},
        {rewrite<RemoveBillboard>, Line(CMD_REMOVEBILLBOARD, 300, "300,0,2,*", "", 0, 3), "300,0,2,*",
         "LID:300, 消去時間：0ms F/O", 300, 0, 3},
        {rewrite<RemoveBillboard>, Line(CMD_REMOVEBILLBOARD, 300, "300,400,129,12", "", 400, 3), "300,400,129,12",
         "LID:300, 消去時間：400ms 12", 300, 400, 3},
        {rewrite<RemoveBillboard>, Line(CMD_REMOVEBILLBOARD, 0, "R1+2,500,0xD,g\\gn\\m\\表.zup", "", 500, 3),
         "R1+2,500,13,g\\gn\\m\\表.zup", "LID:R1+2, 消去時間：500ms LR反転 TB反転 g\\gn\\m\\表.zup", 0, 500, 3},
        {rewrite<RemoveBillboard>, Line(CMD_REMOVEBILLBOARD, 300, "300,500", "", 500, 1), "300,500,0,*",
         "LID:300, 消去時間：500ms F/O", 300, 500, 3},
        {rewrite<RemoveBillboard>, Line(CMD_REMOVEBILLBOARD, 300, "", "", 200, 0), "300,200,0,*",
         "LID:300, 消去時間：200ms F/O", 300, 200, 3},
    };
    expectRewrites(cases);
}

TEST(LayerRecords, BlinksAndFadesKeepTheirRowsAndELine) {
    // An unused blink row in the newest layout: eight values, with -1 as the layer.
    const std::string noBlink = ",-1,0,0,0,0,0,0,0";
    // An unused fade row, with four values.
    const std::string noFade = ",-1,0,0,0";
    // EnterBlink writes four rows of eight values. Version 0 had three rows of seven, so each gets
    // a 0 at its end and a fourth row is added. An unused row between used ones keeps its place:
    // 602 stays in the third row. EnterFade writes eight rows of four, and a row without a layer
    // loses its leftovers: -1,5,5,5 becomes -1,0,0,0. LeaveBlink is written with a space after the
    // comma, "0, 1", unlike the other commands here.
    const Rewritten cases[] = {
        {rewrite<EnterBlink>, Line(CMD_ENTERBLINK, -1, "0,600,16,0,800,500,0,0,601,16,0,1,1,0,0,-1,0,0,0,0,0,0", "", 9),
         "0,600,16,0,800,500,0,0,0,601,16,0,1,1,0,0,0" + noBlink + noBlink, "OID:0 LID:600, 601", -1, 9, 2},
        {rewrite<EnterBlink>,
         Line(CMD_ENTERBLINK, -1, "1,600,16,0,800,500,0,0,0,-1,0,0,0,0,0,0,0,602,8,0,1,1,0,0,9" + noBlink, "", 16, 1),
         "1,600,16,0,800,500,0,0,0" + noBlink + ",602,8,0,1,1,0,0,9" + noBlink, "OID:1 LID:600, 602", -1, 16, 2},
        {rewrite<EnterBlink>,
         Line(CMD_ENTERBLINK, -1, "1,600,16,0,800,500,0,0,0" + noBlink + noBlink + noBlink, "", 8, 2),
         "1,600,16,0,800,500,0,0,0" + noBlink + noBlink + noBlink, "OID:1 LID:600", -1, 8, 2},
        {rewrite<LeaveBlink>, Line(CMD_LEAVEBLINK, 1, "0, 1", "", 0, 1), "0, 1", "OID:0, 使用レイヤーも破棄されます", 1,
         0, 1},
        {rewrite<LeaveBlink>, Line(CMD_LEAVEBLINK, 0, "0"), "0, 0",
         "OID:0, レイヤーは破棄されません。利用者が管理してください。", 0, 0, 1},
        {rewrite<EnterFade>, Line(CMD_ENTERFADE, 1, "2,1,600,8,500,0,601,16,900,100" + repeated(",-1,0,0,0", 6), "", 9),
         "2,1,600,8,500,0,601,16,900,100" + repeated(",-1,0,0,0", 6),
         "oid：2 900ms 非同期 LID：600(->8) LID：601(->16)", 1, 9, 0},
        {rewrite<EnterFade>, Line(CMD_ENTERFADE, 0, "0,0,R1,0,300,0,-1,5,5,5" + repeated(",-1,0,0,0", 6), "", kNone),
         "0,0,R1,0,300,0" + noFade + repeated(",-1,0,0,0", 6), "oid：0 300ms 同期 LID：R1(->0)", 0, kNone, 0},
        {rewrite<LeaveFade>, Line(CMD_LEAVEFADE, 3, "3,1"), "3,1,0", "OID:3, 終了を待つ, 終了時補正なし", 3, 0, 1},
        {rewrite<LeaveFade>, Line(CMD_LEAVEFADE, 3, "3,0,1", "", 0, 1), "3,0,1", "OID:3, 強制終了する, 終了時補正する",
         3, 0, 1},
    };
    expectRewrites(cases);
}

}  // namespace

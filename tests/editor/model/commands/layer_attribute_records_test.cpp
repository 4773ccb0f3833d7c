// What the records of layer attributes, layer input, layer filters, surface copies and zoom draws make of stored lines.
#include <gtest/gtest.h>

#include "editor/model/commands/layer/copy_layer.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/layer/layer_control.h"
#include "editor/model/commands/layer/layer_filter.h"
#include "editor/model/commands/layer_filter_entry.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// Thirty fields, the count that the zoom lines carry as their parameter. The mask colour 16777215
// is 0xffffff, and the area 760,0,40,30 touches the right edge of an 800 wide screen, since 760 +
// 40 = 800.
constexpr char kZoomWithMask[] =
    "1234,500,0,0,40,30,0,1,10,16777215,500,760,0,40,30,0,0,800,600,0,2,65536,12,256,256,0,-1,256,256,0";
// The same 21 leading fields without the nine that follow them in the newest layout.
constexpr char kOlderZoom[] = "1234,500,0,0,40,30,0,1,10,16777215,500,760,0,40,30,0,0,800,600,0,2";
/// With the options and sounds of the newest layout, which the older one lacks.
constexpr char kOlderZoomRewritten[] =
    "1234,500,0,0,40,30,0,1,10,16777215,500,760,0,40,30,0,0,800,600,0,2,0,-1,0,0,0,-1,0,0,0";

// After the two texts, each row gives the type, parameter, flags and version expected of the
// written line.
TEST(LayerAttributeRecords, RewriteStoredLines) {
    // The attribute word has two halves: the low one sets, the high one clears. 65540 is 0x10004,
    // so 4 sets MASK256 and the 1 in the high half clears additive blending; 2228224 is 0x220000
    // and only clears. CopyLayer's first field is the number of clipper entries at the end and is
    // corrected to match them: a stored 3 with one entry becomes 1, and -1 with "*" becomes 0. Its
    // layer 8199 is 8192 + 7, shown as the alpha of layer 7.
    const RewrittenLine cases[] = {
        {rewrite<LayerAttributes>, Line(CMD_CTRLLAYER, -1, "40,65540"), "40,65540",
         "LID：40 設定:/MASK256 解除:/加算合成", CMD_CTRLLAYER, -1, 0, 0},
        {rewrite<LayerAttributes>, Line(CMD_CTRLLAYER, -1, "7,2228224"), "7,2228224", "LID：7 解除:/MASK17/変形",
         CMD_CTRLLAYER, -1, 0, 0},
        {rewrite<LayerAttributes>, Line(CMD_CTRLLAYER, -1, "7,57"), "7,57", "LID：7 設定:/R-MASK17/加算合成/変形",
         CMD_CTRLLAYER, -1, 0, 0},
        {rewrite<LayerAttributes>, Line(CMD_CTRLLAYER, -1, "-1"), "-1,0", "LID：-1", CMD_CTRLLAYER, -1, 0, 0},
        {rewrite<LayerInput>, Line(CMD_INPUTLAYER, -1, "-1,-1,0,0"), "-1,-1,0,0", "LID：-1～-1への入力を禁止する",
         CMD_INPUTLAYER, -1, 0, 0},
        {rewrite<LayerInput>, Line(CMD_INPUTLAYER, -1, "40,41,0,1"), "40,41,0,1", "LID：40～41 以外への入力を禁止する",
         CMD_INPUTLAYER, -1, 0, 0},
        // A range the wrong way round is kept; any allowing value is 1.
        {rewrite<LayerInput>, Line(CMD_INPUTLAYER, -1, "3,2,5,0"), "3,2,1,0", "LID：3～2への入力を許可する",
         CMD_INPUTLAYER, -1, 0, 0},
        {rewrite<LayerFilter>, Line(CMD_LAYERFILTER, -1, "3,40;1;0;0;0;0,40;3;16744448;0;0;0,41;6;2;255;0;0"),
         "3,40;1;0;0;0;0,40;3;16744448;0;0;0,41;6;2;255;0;0",
         "40:左右反転0,0-(全幅x全高),モノトーン HI:0xff8000,41:ソース色 XOR 0x0000ff", CMD_LAYERFILTER, -1, 0, 0},
        {rewrite<LayerFilter>, Line(CMD_LAYERFILTER, -1, "2,5;2;10;20;30;0,5;9;0;0;0;0"),
         "2,5;2;10;20;30;0,5;9;0;0;0;0", "5:上下反転 10,20-(30x全高),未知 ID:9", CMD_LAYERFILTER, -1, 0, 0},
        // The count claims more entries than the line holds, or fewer than none.
        {rewrite<LayerFilter>, Line(CMD_LAYERFILTER, -1, "5,40;0;0;0;0;0"), "1,40;0;0;0;0;0", "40:ネガ",
         CMD_LAYERFILTER, -1, 0, 0},
        {rewrite<LayerFilter>, Line(CMD_LAYERFILTER, -1, "-2,40;0;0;0;0;0"), "0", "", CMD_LAYERFILTER, -1, 0, 0},
        {rewrite<CopyLayer>, Line(CMD_COPYLAYER, -1, "0,3,5,0,0,-1,-1,-1,0,0,-1,-1,*"),
         "0,3,5,0,0,-1,-1,-1,0,0,-1,-1,*", "LID:5 → イベント", CMD_COPYLAYER, -1, 0, 0},
        {rewrite<CopyLayer>, Line(CMD_COPYLAYER, -1, "1,33,-12345,0,0,-1,-1,4097,0,0,-1,-1,4;5;0;0;0"),
         "1,33,-12345,0,0,-1,-1,4097,0,0,-1,-1,4;5;0;0;0", "CLIPPER:1", CMD_COPYLAYER, -1, 0, 0},
        {rewrite<CopyLayer>, Line(CMD_COPYLAYER, -1, "0,65,g\\ev\\sky.png,0,0,-1,-1,3,10,20,30,-1,*"),
         "0,65,g\\ev\\sky.png,0,0,-1,-1,3,10,20,30,-1,*", "sky.png → LID:3", CMD_COPYLAYER, -1, 0, 0},
        {rewrite<CopyLayer>, Line(CMD_COPYLAYER, -1, "2,1,8199,0,0,-1,-1,-2,0,0,-1,-1,0;0;0;0;0,1;10;10;0;0"),
         "2,1,8199,0,0,-1,-1,-2,0,0,-1,-1,0;0;0;0;0,1;10;10;0;0", "LIDα:7 → 準備領域", CMD_COPYLAYER, -1, 0, 0},
        {rewrite<CopyLayer>, Line(CMD_COPYLAYER, -1, "3,3,5,0,0,-1,-1,-1,0,0,-1,-1,0;0;0;0;0"),
         "1,3,5,0,0,-1,-1,-1,0,0,-1,-1,0;0;0;0;0", "LID:5 → イベント", CMD_COPYLAYER, -1, 0, 0},
        {rewrite<CopyLayer>, Line(CMD_COPYLAYER, -1, "-1,3,5,0,0,-1,-1,-1,0,0,-1,-1,*"),
         "0,3,5,0,0,-1,-1,-1,0,0,-1,-1,*", "LID:5 → イベント", CMD_COPYLAYER, -1, 0, 0},
        {rewrite<DrawZoom>, Line(CMD_DRAWZOOM, 30, kZoomWithMask, "", 65536), kZoomWithMask,
         "CGID：1234, MASKLID：10, COLOR：0xffffff, OUT：500ms, IN：500", CMD_DRAWZOOM, 30, 65536, 0},
        {rewrite<DrawZoom>, Line(CMD_DRAWZOOM, -1, kOlderZoom), kOlderZoomRewritten,
         "CGID：1234, MASKLID：10, COLOR：0xffffff, OUT：500ms, IN：500", CMD_DRAWZOOM, 30, 0, 0},
        // The colour comes back as typed from the summary that names it, and as six digits from one that does not.
        {rewrite<DrawZoom>,
         Line(CMD_DRAWZOOM, 30, kZoomWithMask, "CGID：1234, MASKLID：10, COLOR：0xFFffff, OUT：500ms, IN：500", 65536),
         kZoomWithMask, "CGID：1234, MASKLID：10, COLOR：0xFFffff, OUT：500ms, IN：500", CMD_DRAWZOOM, 30, 65536, 0},
        {rewrite<DrawZoom>,
         Line(CMD_DRAWZOOM, 30, kZoomWithMask, "CGID：1234, MASKLID：10, COLOR：0xff, OUT：500ms, IN：500", 65536),
         kZoomWithMask, "CGID：1234, MASKLID：10, COLOR：0xffffff, OUT：500ms, IN：500", CMD_DRAWZOOM, 30, 65536, 0},
        // A count above the newest layout's reads that layout.
        {rewrite<DrawZoom>, Line(CMD_DRAWZOOM, 32, std::string(kZoomWithMask) + ",7,8", "", 65536), kZoomWithMask,
         "CGID：1234, MASKLID：10, COLOR：0xffffff, OUT：500ms, IN：500", CMD_DRAWZOOM, 30, 65536, 0},
        // A count below the newest layout's reads the older one.
        {rewrite<DrawZoom>, Line(CMD_DRAWZOOM, 2, kZoomWithMask), kOlderZoomRewritten,
         "CGID：1234, MASKLID：10, COLOR：0xffffff, OUT：500ms, IN：500", CMD_DRAWZOOM, 30, 0, 0},
    };
    expectRewritten(cases);
}

// Typed digits go into the summary behind "0x" without being turned into a number and back, which
// is what preserves upper and lower case.
TEST(LayerAttributeRecords, ShowTheColourOfTheMaskAsTyped) {
    const struct {
        const char* typed;
        const char* summary;
    } cases[] = {
        {"FFffff", "CGID：1234, MASKLID：10, COLOR：0xFFffff, OUT：500ms, IN：500"},
        // An emptied colour edit leaves the prefix alone.
        {"", "CGID：1234, MASKLID：10, COLOR：0x, OUT：500ms, IN：500"},
    };
    for (const auto& c : cases) {
        // Each case starts from a freshly read record, so the typed text of the case before cannot
        // carry over.
        DrawZoom zoom = DrawZoom::read(Line(CMD_DRAWZOOM, 30, kZoomWithMask));
        // Has to follow read, which builds the whole record and with it this text.
        zoom.maskColourText = c.typed;
        Line line;
        zoom.write(line);
        EXPECT_EQ(line.text2, c.summary);
    }
}

// Unlike the layer filter's own summary, this short form leaves out layer numbers and areas.
TEST(LayerAttributeRecords, DescribePostFiltersShortly) {
    const struct {
        const char* list;
        // Tells whether each entry starts with a layer number. "40;1;0;0;0;0" has six values and
        // its filter is the 1; "0;0;0;0;0" has five and its filter is the first 0.
        bool withId;
        // An unknown filter leaves an empty place between the commas, as 9 does in the second row.
        // There the last entry, 6 with the unknown operation 7, still shows its colour 16 as
        // 000010. A count above the number of entries describes the ones that are there, and a
        // negative count or an empty list describes none.
        const char* described;
    } cases[] = {
        {"3,0;0;0;0;0,3;16744448;0;0;0,6;2;255;0;0", false, "ネガ,MONO:0xff8000,xor:0x0000ff"},
        {"4,4;5;0;0;0,9;0;0;0;0,5;4;3;0;0,6;7;16;0;0", false, "ぼかし:5,,MOSIC:4x3,000010"},
        {"2,40;1;0;0;0;0,41;2;0;0;0;0", true, "左右反転,上下反転"},
        {"9,0;0;0;0;0", false, "ネガ"},
        {"-1,0;0;0;0;0", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeLayerFilters(c.list, c.withId), c.described) << c.list;
}

TEST(LayerAttributeRecords, PlaceZoomAreasByPreset) {
    // Four different non-zero numbers, so that an area left alone cannot be mistaken for one that
    // was cleared or placed at the origin.
    constexpr StoredArea kUntouched{1, 2, 3, 4};
    const struct {
        // The lowest four bits place eraseArea, the next four firstArea: 8 is top, 4 bottom, 2
        // left, 1 right, and all four together the centre. 0x100 makes eraseArea 20x15 instead of
        // 40x30, and 0x1000 does so for firstArea. In 0x05 | 0x90 | 0x100 the 5 is bottom right,
        // so eraseArea starts at 800 - 20 = 780 and 600 - 15 = 585, while the 9 is top right and
        // puts firstArea at 800 - 40 = 760 and 0. The centred row gives (800 + 20) / 2 = 410 and
        // (600 + 15) / 2 = 307, rounded down.
        int code;
        StoredArea zoom;
        StoredArea first;
    } cases[] = {
        {0x0A | 0xA0, {0, 0, 40, 30}, {0, 0, 40, 30}},
        // The centre is (W + w) / 2, as stored lines have it.
        {0x0F | 0xF0 | 0x1100, {410, 307, 20, 15}, {410, 307, 20, 15}},
        {0x05 | 0x90 | 0x100, {780, 585, 20, 15}, {760, 0, 40, 30}},
        {0x06 | 0x60 | 0x1000, {0, 570, 40, 30}, {0, 585, 20, 15}},
        // Without a horizontal place an area is left alone, whatever else the code says.
        {0x0C | 0x1000, kUntouched, kUntouched},
    };
    for (const auto& c : cases) {
        DrawZoom zoom;
        // Both areas get the marker before the preset is applied, because the last case expects to
        // find it again in each of them.
        zoom.eraseArea = zoom.firstArea = kUntouched;
        zoom.applyPreset(c.code, 800, 600);
        // The code is an int and is printed in decimal: a failure of 0x0A | 0xA0 is reported as
        // 170.
        EXPECT_EQ(zoom.eraseArea, c.zoom) << c.code;
        EXPECT_EQ(zoom.firstArea, c.first) << c.code;
    }
}

}  // namespace

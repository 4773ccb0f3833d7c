// The dialogs of layer attributes, layer input, layer filters, surface copies and zoom draws.
#include <gmock/gmock.h>

#include "editor/dialogs/layer/layer_dialogs.h"
#include "lib/core/files/file_utility.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface24.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

class LayerAttributeDialogs : public CommandDialogTest {
protected:
    LayerAttributeDialogs() : CommandDialogTest({Line(CMD_BILLBOARD, 320, "0,320,1234"), Line()}) {}
};

TEST_F(LayerAttributeDialogs, RefuseMissingInputAndSeparatorsAndKeepWhatWasTyped) {
    const RefusedInput cases[] = {
        {runLayerAttributesDialog, CMD_CTRLLAYER, {1596}, {{1478, ""}}, "属性を設定するレイヤーを指定してください。"},
        {runLayerInputDialog, CMD_INPUTLAYER, {}, {{1271, "3"}}, "範囲の下限を入力してください。"},
        {runLayerInputDialog, CMD_INPUTLAYER, {1596}, {{1270, "-1"}}, "範囲の上限を入力してください。"},
        {runLayerFilterDialog,
         CMD_LAYERFILTER,
         {1612},
         {{1478, "40"}, {1270, "5"}},
         "登録されているフィルタがありません"},
        {runZoomDrawDialog, CMD_DRAWZOOM, {}, {{1478, "10"}}, "表示するCGIDを指定してください。"},
        {runCopyLayerDialog, CMD_COPYLAYER, {1612}, {{1271, "g\\ev\\a,b.png"}}, "区切り文字"},
        {runCopyLayerDialog, CMD_COPYLAYER, {}, {{1271, "5"}, {1273, "1,0;0;0;\r\n0;0"}}, "改行"},
        // A number that its code would bring back as another surface.
        {runCopyLayerDialog, CMD_COPYLAYER, {}, {{1271, "4096"}}, "「対象レイヤーID」には、0～4095 を指定して下さい。"},
        {runCopyLayerDialog,
         CMD_COPYLAYER,
         {1611},
         {{1271, "-1"}},
         "「対象クリッパーID(0-7)」には、0～7 を指定して下さい。"},
        {runCopyLayerDialog, CMD_COPYLAYER, {1611}, {{1271, "8"}}, "0～7 を指定して下さい。"},
        {runCopyLayerDialog,
         CMD_COPYLAYER,
         {1586},
         {{1271, "5"}, {1272, "4096"}},
         "「対象レイヤーID(αチャンネル)」には、0～4095 を指定して下さい。"},
        // A corner of an area without its size would read back as the whole surface.
        {runCopyLayerDialog, CMD_COPYLAYER, {1079}, {{1271, "5"}, {1236, "10"}}, "幅か高さも指定して下さい。"},
        {runZoomDrawDialog, CMD_DRAWZOOM, {}, {{1273, "5"}, {1271, "red"}}, "RRGGBB の16進数"},
    };
    expectRefusals(view, cases);
}

TEST_F(LayerAttributeDialogs, AttributesKeepEachTwinDisabledWhileTheOtherIsChosen) {
    const Line line = added(runLayerAttributesDialog, CMD_CTRLLAYER, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1585));
        EXPECT_TRUE(d.isChecked(1613));
        d.type(1478, "40");
        d.click(1596);
        EXPECT_FALSE(d.isItemEnabled(1614));
        d.click(1607);
        EXPECT_TRUE(d.isItemEnabled(1614));
        EXPECT_FALSE(d.isItemEnabled(1615));
        d.click(1585);
        for (const int id : {1614, 1615, 1616, 1586})
            EXPECT_TRUE(d.isItemEnabled(id)) << id;
        d.click(1607);
        d.tick(1078);
        EXPECT_EQ(d.text(kHintItem), "加算合成とランクマスクは、現在フルカラー属性のあるレイヤーでは使用できません。");
        EXPECT_FALSE(d.isItemEnabled(1080));
        d.tick(1078, false);
        d.tick(1080);
        EXPECT_FALSE(d.isItemEnabled(1078));
        d.tick(1081);
    });
    EXPECT_EQ(line.text, "40,2162692");
    EXPECT_EQ(line.text2, "LID：40 設定:/MASK256 解除:/加算合成/変形");
}

TEST_F(LayerAttributeDialogs, AttributesWrittenByHandOnBothSidesKeepTheAddition) {
    const struct {
        const char* stored;
        int added;
        int removedTwin;
        const char* kept;
    } cases[] = {
        {"40,65537", 1078, 1080, "40,1"},
        // Mask 17 added and removed, and mask 256 removed as well.
        {"40,393218", 1596, 1614, "40,262146"},
    };
    for (const auto& c : cases) {
        const Line line = edited(runLayerAttributesDialog, Line(CMD_CTRLLAYER, -1, c.stored), [&](DrivenDialog& d) {
            EXPECT_TRUE(d.isChecked(c.added) && d.isItemEnabled(c.added)) << c.stored;
            EXPECT_FALSE(d.isChecked(c.removedTwin)) << c.stored;
            EXPECT_FALSE(d.isItemEnabled(c.removedTwin)) << c.stored;
        });
        EXPECT_EQ(line.text, c.kept);
    }
}

TEST_F(LayerAttributeDialogs, InputForbidsTheWholeRange) {
    const Line line = added(runLayerInputDialog, CMD_INPUTLAYER, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1585));
        EXPECT_FALSE(d.hasText(1270));
        d.type(1270, "-1");
        d.type(1271, "-1");
        d.click(1596);
        d.askHelp(1078);
        EXPECT_EQ(d.text(kHintItem), "ヘルプウィンドウをご覧下さい。");
    });
    EXPECT_EQ(line, Line(CMD_INPUTLAYER, -1, "-1,-1,0,0", "LID：-1～-1への入力を禁止する"));
}

TEST_F(LayerAttributeDialogs, FilterListInsertsMovesFetchesAndDeletesRows) {
    enum {
        Layer = 1478,
        Monotone = 1611,
        Negative = 1585,
        Mosaic = 1613,
        Insert = 1052,
        Fetch = 1053,
        List = 1490,
        Up = 1054,
        Down = 1055,
        Delete = 1060
    };
    const Line line = added(runLayerFilterDialog, CMD_LAYERFILTER, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(Fetch));
        d.type(Layer, "40");
        d.click(Monotone);
        EXPECT_EQ(d.text(1730), "基準色：0xRRGGBB");
        EXPECT_FALSE(d.isItemEnabled(1271));
        d.type(1270, "FF8000");
        d.click(Insert);
        d.click(Mosaic);
        EXPECT_EQ(d.text(kHintItem), "「モザイク」対象がフルカラーの場合のみ実行されます");
        d.type(1270, "4");
        d.type(1271, "3");
        d.click(Insert);
        // Before the selected row.
        d.choose(List, 1);
        d.type(Layer, "41");
        d.click(Negative);
        d.click(Insert);
        d.choose(List, 0);
        d.click(Up);
        d.click(Fetch);
        EXPECT_TRUE(d.isChecked(Monotone));
        EXPECT_EQ(d.text(1270), "ff8000");
        d.type(Layer, "7");
        d.click(Down);
        d.choose(List, 2);
        d.click(Down);
        d.click(Delete);
    });
    EXPECT_EQ(line.text, "2,41;0;0;0;0;0,40;3;16744448;0;0;0");
    EXPECT_EQ(line.text2, "41:ネガ,40:モノトーン HI:0xff8000");
}

TEST_F(LayerAttributeDialogs, FilterListRefusesToInsertANumberMisread) {
    enum { Layer = 1478, Insert = 1052, Mosaic = 1613, Monotone = 1611 };
    const struct {
        int kind;
        int item;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {Mosaic, Layer, "8x", "「layerID」の指定が正しくありません。"},
        {Mosaic, Layer, "2147483648", "「layerID」の指定が正しくありません。"},
        {Mosaic, 1270, "a;b", "の指定が正しくありません。"},
        // A monotone colour is RRGGBB, no number.
        {Monotone, 1270, "FF8000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        driveCommandDialog(runLayerFilterDialog, {view, view.document().rowCount() - 1, CMD_LAYERFILTER},
                           [&](DrivenDialog& d) {
                               d.type(Layer, "40");
                               d.click(c.kind);
                               d.setText(kHintItem, "");
                               d.type(c.item, c.typed);
                               d.click(Insert);
                               EXPECT_TRUE(d.text(kHintItem).contains(c.refusal)) << d.text(kHintItem).c_str();
                               if (*c.refusal != '\0') {
                                   EXPECT_EQ(d.text(c.item), c.typed);
                               }
                               // Without a row, OK is refused; with one, it stores the line.
                               d.ok();
                               EXPECT_EQ(d.isOpen(), *c.refusal != '\0');
                               if (d.isOpen())
                                   d.cancel();
                           });
    }
}

TEST_F(LayerAttributeDialogs, FilterListShowsStoredEntriesAsTheyAre) {
    const Line stored(CMD_LAYERFILTER, -1, "2,40;9;0;0;0;0,40;1;0;0;0;0", "40:未知 ID:9,左右反転0,0-(全幅x全高)");
    const Line line = edited(runLayerFilterDialog, stored, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(kHintItem), "");
        EXPECT_FALSE(d.isChecked(1585));
    });
    EXPECT_EQ(line, stored);
}

TEST_F(LayerAttributeDialogs, CopyWritesSurfacesAreasAndPostFilters) {
    const Line toScreen = added(runCopyLayerDialog, CMD_COPYLAYER, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1080) && d.isChecked(1081));
        d.type(1271, "5");
        d.click(1614);
        EXPECT_FALSE(d.isItemEnabled(1272));
        EXPECT_FALSE(d.isItemEnabled(1081));
        EXPECT_EQ(d.text(1731), "対象はイベント画面です");
    });
    EXPECT_EQ(toScreen, Line(CMD_COPYLAYER, -1, "0,3,5,0,0,-1,-1,-1,0,0,-1,-1,*", "LID:5 → イベント"));

    const Line filtered = added(runCopyLayerDialog, CMD_COPYLAYER, [](DrivenDialog& d) {
        d.click(1588);
        EXPECT_EQ(d.text(1730), "対象はありません");
        EXPECT_EQ(d.text(1732), "フィルタ対象");
        EXPECT_FALSE(d.isItemEnabled(1078));
        d.click(1586);
        EXPECT_EQ(d.text(1731), "対象レイヤーID(αチャンネル)");
        EXPECT_EQ(d.text(1730), "対象はありません");
        d.type(1272, "7");
        d.tick(1079);
        d.type(1236, "10");
        d.type(1253, "20");
        d.type(1229, "30");
        d.click(1648, [](DrivenDialog& editor) {
            EXPECT_FALSE(editor.isItemEnabled(1478));
            editor.click(1596);
            editor.type(1270, "1");
            editor.type(1271, "2");
            editor.click(1052);
            editor.click(1612);
            editor.type(1270, "5");
            editor.click(1052);
            editor.ok();
        });
        EXPECT_EQ(d.text(1273), "2,1;1;2;0;0,4;5;0;0;0");
        EXPECT_EQ(d.text(1274), "左右反転,ぼかし:5");
    });
    EXPECT_EQ(filtered.text, "2,35,-12345,0,0,-1,-1,8199,10,20,30,-1,1;1;2;0;0,4;5;0;0;0");
    EXPECT_EQ(filtered.text2, "LIDα:7");

    // Reopened, the area without a size stays given; what the filter field's count leaves out is dropped.
    edited(runCopyLayerDialog, filtered, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1588));
        EXPECT_TRUE(d.isChecked(1079));
        EXPECT_EQ(d.text(1190), "-1");
        EXPECT_EQ(d.text(1272), "7");
        d.type(1273, "1,0;0;0;0;0,6;1;255;0;0");
    });
}

TEST_F(LayerAttributeDialogs, CopyCountsOnlyTheFiltersThatItsFieldHolds) {
    const struct {
        const char* typed;
        const char* tail;
    } cases[] = {
        {"1,0;0;0;0;0,6;1;255;0;0", ",0;0;0;0;0"}, {"5,0;0;0;0;0", ",0;0;0;0;0"}, {"-3,0;0;0;0;0", ",*"}, {"", ",*"}};
    for (const auto& c : cases) {
        const Line line = added(runCopyLayerDialog, CMD_COPYLAYER, [&](DrivenDialog& d) {
            d.type(1271, "5");
            d.type(1273, c.typed);
        });
        EXPECT_TRUE(std::string(line.text).ends_with(std::string("-1,-1") + c.tail)) << line.text.c_str();
    }
}

TEST_F(LayerAttributeDialogs, CopyReopensAFileSourceAndAnAlphaSource) {
    const struct {
        Line stored;
        const char* sourceId;
        bool makesAlpha;  ///< whether "必要ならαを作成" can be chosen
    } cases[] = {
        {Line(CMD_COPYLAYER, -1, "0,65,g\\ev\\sky.png,0,0,-1,-1,3,0,0,-1,-1,*", "sky.png → LID:3"), "g\\ev\\sky.png",
         true},
        {Line(CMD_COPYLAYER, -1, "0,1,8199,0,0,-1,-1,-2,0,0,-1,-1,*", "LIDα:7 → 準備領域"), "7", false},
        // A source reads every code from 8192 up as an alpha channel.
        {Line(CMD_COPYLAYER, -1, "0,1,12288,0,0,-1,-1,-1,0,0,-1,-1,*", "LIDα:4096 → イベント"), "4096", false},
        {Line(CMD_COPYLAYER, -1, "0,1,16385,0,0,-1,-1,-1,0,0,-1,-1,*", "LIDα:8193 → イベント"), "8193", false},
    };
    for (const auto& c : cases) {
        const Line line = edited(runCopyLayerDialog, c.stored, [&](DrivenDialog& d) {
            EXPECT_FALSE(d.isChecked(1078));
            EXPECT_EQ(d.text(1271), c.sourceId);
            EXPECT_EQ(d.isItemEnabled(1082), c.makesAlpha);
            EXPECT_EQ(d.isChecked(1587), !c.makesAlpha) << "the alpha channel";
        });
        EXPECT_EQ(line, c.stored);
    }
}

TEST_F(LayerAttributeDialogs, CopySendsEachAreaToThePositionTool) {
    using testing::Contains;
    using testing::StartsWith;
    PositionToolStandIn ruzed;
    added(runCopyLayerDialog, CMD_COPYLAYER, [&](DrivenDialog& d) {
        d.type(1271, "5");
        // An unset size goes as the screen's.
        d.click(1614);
        d.tick(1079);
        for (const auto& [id, typed] : {std::pair{1236, "10"}, {1253, "20"}, {1229, "0"}, {1190, ""}})
            d.type(id, typed);
        d.click(1670);
        EXPECT_THAT(ruzed.told(), Contains(StartsWith("10,20,800,600,")));
        // A clipper keeps its position buttons disabled until its area box is clicked again.
        d.tick(1078);
        d.click(1611);
        EXPECT_FALSE(d.isItemEnabled(1668));
        EXPECT_TRUE(d.isItemEnabled(1743));
        d.tick(1078, false);
        d.tick(1078);
        ASSERT_TRUE(d.isItemEnabled(1668));
        for (const auto& [id, typed] : {std::pair{1271, "2"}, {1743, "3"}, {1755, "4"}, {1740, "50"}, {1698, "60"}})
            d.type(id, typed);
        d.click(1668);
        EXPECT_THAT(ruzed.told(), Contains(StartsWith("3,4,50,60,")));
    });
}

TEST_F(LayerAttributeDialogs, ZoomStartsFromTheScreenAndTakesPresets) {
    const Line line = added(runZoomDrawDialog, CMD_DRAWZOOM, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1237), "760");
        EXPECT_EQ(d.text(1229), "40");
        EXPECT_EQ(d.text(1740), "800");
        EXPECT_EQ(d.text(1698), "600");
        EXPECT_EQ(d.cbCurSel(1146), 1);
        EXPECT_EQ(d.cbCurSel(1147), 2);
        EXPECT_EQ(d.text(1271), "000000");
        EXPECT_FALSE(d.hasText(1478));
        d.type(1273, "1234");
        d.click(1576, [](DrivenDialog& preset) {
            preset.click(1596);
            preset.click(1614);
            preset.click(1588);
            preset.ok();
        });
        EXPECT_EQ(d.text(1236), "410");
        EXPECT_EQ(d.text(1254), "307");
        EXPECT_EQ(d.text(1230), "20");
        d.type(1478, "10");
        d.type(1271, "FFFFFF");
        d.tick(1078);
        d.type(1280, "");
    });
    EXPECT_EQ(line.text,
              "1234,500,410,307,20,15,0,1,10,16777215,500,410,307,20,15,0,0,800,600,0,2,65536,-1,256,256,0,"
              "-1,256,256,0");
    EXPECT_EQ(line.text2, "CGID：1234, MASKLID：10, COLOR：0xFFFFFF, OUT：500ms, IN：500");
    EXPECT_EQ(line.param, 30);
    EXPECT_EQ(line.flags, 0x10000u);
}

TEST_F(LayerAttributeDialogs, ZoomReopensAnOlderLineWithoutSounds) {
    const Line stored(CMD_DRAWZOOM, -1, "1234,500,0,0,40,30,0,1,-1,0,500,760,0,40,30,0,0,800,600,0,2");
    const Line line = edited(runZoomDrawDialog, stored, [](DrivenDialog& d) {
        for (const int id : {1276, 1277, 1281, 1283})
            EXPECT_FALSE(d.hasText(id)) << id;
        EXPECT_EQ(d.text(1478), "-1");
    });
    EXPECT_EQ(line.text, "1234,500,0,0,40,30,0,1,-1,0,500,760,0,40,30,0,0,800,600,0,2,0,-1,0,0,0,-1,0,0,0");
    EXPECT_EQ(line.text2, "CGID：1234, MASKなし, OUT：500ms, IN：500");
}

TEST_F(LayerAttributeDialogs, ZoomTakesADroppedPictureAndSetsTheLastAreaToIt) {
    const ProjectPaths& paths = editor.project().paths();
    ensureFolder(paths.getCgFolder(1234).c_str());
    ASSERT_TRUE(saveSurfaceAsZup(FCVSurface24(320, 240), paths.getCgPath(1234).c_str()));
    added(runZoomDrawDialog, CMD_DRAWZOOM, [&](DrivenDialog& d) {
        dropFiles(d, {std::string(paths.getCgPath(1234))});
        EXPECT_EQ(d.text(1273), "1234");
        EXPECT_THAT(std::string(d.text(kHintItem)), testing::HasSubstr("(320x240)"));
        dropFiles(d, {std::string(paths.toGamePath("res\\g\\ev\\1300.png"))});
        EXPECT_EQ(d.text(kHintItem), "zupファイル以外はドロップできません");
        EXPECT_EQ(d.text(1273), "1234");
        d.type(1273, "1235");
        d.click(1052);
        EXPECT_EQ(d.text(kHintItem), "指定されているCGIDを持ったファイルは存在しません。");
        d.type(1273, "1234");
        d.click(1052);
        EXPECT_EQ(d.text(kHintItem), "最終転送領域をＣＧの大きさに設定しました。");
        EXPECT_EQ(d.text(1740), "320");
        EXPECT_EQ(d.text(1698), "240");
    });
}

}  // namespace

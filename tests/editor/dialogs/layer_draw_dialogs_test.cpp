#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/dialogs/effect/particle_dialogs.h"
#include "editor/dialogs/layer/layer_dialogs.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/text/fields.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface24.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

enum DrawItem {
    Layer = 1478,
    Source = 1074,
    Cache = 1621,
    Browse = 1620,
    ByPalette = 1143,
    ByLayer = 1607,
    NoUpdate = 1585,
    MaskKind = 1612,
    RotateVertical = 1613,
    RotateHorizontal = 1614,
    Mask = 1506,
    Interpolation = 1068,
    RotateMode = 1685,
    HasTime = 1228,
    Time = 1227,
    HasSourceArea = 1042,
    HasDestination = 1041,
};

enum TransformItem {
    ObjectId = 1146,
    Asynchronous = 1080,
    AlwaysQuality = 1085,
    NoFinalQuality = 1086,
    HasView = 1078,
    ViewWidth = 1229,
    ViewHeight = 1190,
    PictureSize = 1081,
};

class LayerDrawDialogs : public CommandDialogTest {
protected:
    /// A transition mask whose highest value is `highest`.
    void makeMask(int mask, int highest) {
        const FCString path = editor.project().paths().getProjectPath(ProjectFolder::Graphics) + "gn\\m\\";
        ensureFolder(path.c_str());
        FCVSurface24 picture(8, 8);
        const FCRect spot = FCRect::fromXYWH(2, 2, 1, 1);
        picture.fill(RGB(highest, highest, highest), &spot);
        ASSERT_TRUE(saveSurfaceAsZup(picture, concatenate(path, "000", mask, ".zup").c_str()));
    }
};

TEST_F(LayerDrawDialogs, RefuseWhatIsMissingAndKeepWhatWasTyped) {
    const RefusedInput cases[] = {
        {runDrawLayerDialog, CMD_DRAWLAYER, {}, {{Source, "1234"}}, "出力先レイヤーを指定してください"},
        {runDrawLayerDialog, CMD_DRAWLAYER, {}, {{Layer, "-1"}, {Source, "1234"}}, "イベント画面の描画コマンドを利用"},
        {runDrawLayerDialog, CMD_DRAWLAYER, {}, {{Layer, "5"}}, "出力する画像IDを指定してください。"},
        {runDrawLayerDialog,
         CMD_DRAWLAYER,
         {1223},
         {{Layer, "5"}, {Source, "1234"}, {1222, "0"}},
         "0 は、キーを指定しない印です。"},
        {runTransformDialog, CMD_ENTERTRANSFORM, {}, {}, "レイヤーを入力して下さい。"},
        {runTransformDialog,
         CMD_ENTERTRANSFORM,
         {Asynchronous},
         {{Layer, "3"}},
         "非同期動作には、e-line の設定が必要です。"},
        {runCreateClipperDialog,
         CMD_CREATECLIPPER,
         {1079},
         {{1273, "0xFF"}},
         "0xFF指定は、イベントクリッパーには適用できません"},
        {runCreateClipperDialog, CMD_CREATECLIPPER, {}, {{1273, "g\\a,b.zup"}}, "区切り文字"},
    };
    expectRefusals(view, cases);
}

TEST_F(LayerDrawDialogs, DrawThroughAMaskAndKeepItsHighestValue) {
    makeMask(3, 200);
    const Line line = added(runDrawLayerDialog, CMD_DRAWLAYER, [](DrivenDialog& d) {
        EXPECT_TRUE(d.multilineText(kHintItem).contains("フルカラーレイヤーに対応していません"));
        EXPECT_FALSE(d.isItemEnabled(Mask));
        d.type(Layer, 5);
        d.type(Source, 1234);
        d.click(MaskKind);
        d.type(Mask, 3);
    });
    EXPECT_EQ(line.text, "1234,3,518,500,0,256,5,0,0,-1,-1,0,0,-1,-1,0,0,200");
    EXPECT_EQ(line.text2, "dLID：5, sCGID：1234, TIME：500, MASK-3");
    EXPECT_EQ(line.version(), 1);

    // 描画更新無し writes no time and no mask, whatever the boxes hold.
    const Line plain = edited(runDrawLayerDialog, {line}, [](DrivenDialog& d) {
        d.tick(HasTime);
        d.type(Time, 900);
        d.click(NoUpdate);
    });
    EXPECT_EQ(plain.text, "1234,-1,255,0,0,256,5,0,0,-1,-1,0,0,-1,-1,0,0,255");
}

TEST_F(LayerDrawDialogs, RotationsAndSourceKindsSwitchTheirControls) {
    const Line rotation(CMD_DRAWLAYER, -1, "3,-1,60,800,0,25472,7,0,0,-1,-1,0,0,-1,-1,0,0,255");
    const Line line = edited(runDrawLayerDialog, {rotation}, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(RotateHorizontal));
        EXPECT_FALSE(d.isItemEnabled(HasSourceArea));
        EXPECT_FALSE(d.isItemEnabled(HasDestination));
        EXPECT_TRUE(d.isItemEnabled(Interpolation));
        EXPECT_EQ(d.cbCurSel(RotateMode), 1);
        EXPECT_EQ(d.cbCurSel(Interpolation), 2);
        // LayerID指定 offers the picker but not the cache; パレット指定 neither.
        EXPECT_FALSE(d.isItemEnabled(Cache));
        EXPECT_TRUE(d.isItemEnabled(Browse));
        d.click(ByPalette);
        EXPECT_FALSE(d.isItemEnabled(Browse));
        d.click(RotateVertical);
    });
    EXPECT_EQ(line.text, "3,-1,61,800,0,25216,7,0,0,-1,-1,0,0,-1,-1,0,0,255");
    EXPECT_EQ(line.text2, "dLID：7's alpha, sPAL：3, 横回転 RM:1");
}

TEST_F(LayerDrawDialogs, ADestinationOfOneColourGoesToThePositionToolAsItsSize) {
    PositionToolStandIn ruzed;
    // A plane of one colour and a snapshot; neither has a picture, but only the plane hands over its size.
    TestSceneView scene(editor, {Line(), Line(CMD_BILLBOARD, 310, "1,310,0,255,4,6,100,50"),
                                 Line(CMD_BILLBOARD, 320, "3,320,0,0,5,7,70,40"), Line()});
    driveCommandDialog(runDrawLayerDialog, {scene, 3, CMD_DRAWLAYER}, [&](DrivenDialog& d) {
        d.type(Layer, 310);
        d.tick(HasDestination);
        d.click(1671);
        EXPECT_THAT(ruzed.told(), testing::Contains("4,6,100,50,100/50,,2"));
        d.type(Layer, 320);
        for (const int item : {1236, 1253, 1229, 1190})
            d.type(item, "");
        d.click(1671);
        EXPECT_THAT(ruzed.told(), testing::Contains("5,7,70,40,NULL,,0"));
        d.cancel();
    });
}

TEST_F(LayerDrawDialogs, TransformAnAreaOfTheView) {
    const Line line = added(runTransformDialog, CMD_ENTERTRANSFORM, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(HasView));
        d.type(Layer, 3);
        d.type(1770, 500);
        d.type(1771, 0);
        for (const auto& [id, value] : {std::pair{1236, 0}, {1253, 0}, {ViewWidth, 400}, {ViewHeight, 300}})
            d.type(id, value);
    });
    EXPECT_EQ(line.text, "0,3,500,0,0,514,0,0,0,0,0,0,0,0,0,0,0,0,0,0,400,300");
    EXPECT_EQ(line.text2, "OID:0 LID:3 TM:500/0 加速:なし D->0,0,400,300");
    EXPECT_EQ(line.param, 0);
    EXPECT_EQ(line.flags, 0xFFFFFFFF);

    // An id that the list does not offer comes back as it was; the picture's size disables the typed one.
    const Line other = edited(runTransformDialog, {line}, [](DrivenDialog& d) {
        d.type(ObjectId, 5);
        d.click(PictureSize);
        EXPECT_FALSE(d.isItemEnabled(ViewWidth));
        d.tick(AlwaysQuality);
        EXPECT_FALSE(d.isItemEnabled(NoFinalQuality));
    });
    EXPECT_EQ(other.text, "5,3,500,0,0,16898,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-1,-1");
    edited(runTransformDialog, {other}, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(ObjectId), "5");
        EXPECT_TRUE(d.isChecked(PictureSize));
        EXPECT_FALSE(d.isItemEnabled(ViewHeight));
    });
}

TEST_F(LayerDrawDialogs, FireworksControlCountsFromThePreparationOfItsObject) {
    const LineList lines = {Line(CMD_INITFIREWORKS, -1, "0,600,5"), Line(CMD_INITFIREWORKS, -1, "1,700,3"),
                            Line(CMD_CTRLFIREWORKS, -1, "0,-1,-2;4,-1,-1,-1,-1,-1,-1")};
    const Line line = edited(runCtrlFireworksDialog, lines, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1536), "5");
        EXPECT_TRUE(d.isChecked(1087));
        EXPECT_TRUE(d.isChecked(1079));
        EXPECT_EQ(d.text(1290), "4");
        d.tick(1093);
        d.type(1296, "1;;300,2");
        EXPECT_TRUE(FCString(refusalOf(d)).contains("区切り文字"));
        d.type(1296, "1;;300");
    });
    EXPECT_EQ(line.text, "0,-1,-2,-1,-1,-1,-1,-1,1;;300");
    EXPECT_EQ(line.text2, "OID:0");

    TestSceneView alone(editor, {Line(CMD_SYSTEM), Line()});
    driveCommandDialog(runCtrlFireworksDialog, {alone, 1, CMD_CTRLFIREWORKS},
                       [](DrivenDialog& d) { EXPECT_EQ(d.text(1536), "未決"); });
    const Line ended = edited(runCtrlFireworksDialog, lines, [](DrivenDialog& d) { d.tick(1414); });
    EXPECT_EQ(ended.text, "0,-3,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(ended.text2, "OID:0, 終了要求");
}

TEST_F(LayerDrawDialogs, ClippersTakeTheirOptions) {
    const Line created = added(runCreateClipperDialog, CMD_CREATECLIPPER, [](DrivenDialog& d) {
        d.type(1271, 300);
        d.type(1272, 399);
        d.type(1273, "0xff");
        d.click(1596);
        d.tick(1078);
        d.tick(1079);
    });
    EXPECT_EQ(created.text, "0,193,300,399,0xff");
    EXPECT_EQ(created.text2, "ID:0 (Event) range:300～399/適用有/更新有");

    const Line set = added(runSetClipperDialog, CMD_SETCLIPPER, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1585));
        d.click(1613);
        EXPECT_FALSE(d.isItemEnabled(1271));
    });
    EXPECT_EQ(set.text, "1,0,0,0");

    const Line destroyed = added(runDestroyClipperDialog, CMD_DESTROYCLIPPER, [](DrivenDialog& d) { d.tick(1078); });
    EXPECT_EQ(destroyed.text, "-1,0");
    edited(runDestroyClipperDialog, {destroyed}, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1078));
        EXPECT_FALSE(d.isItemEnabled(1146));
    });
}

}  // namespace

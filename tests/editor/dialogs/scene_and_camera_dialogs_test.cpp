// The dialogs of layer scenes and their exits, camera pans and applies, view clips and the ends of zooms.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/dialogs/camera/camera_dialogs.h"
#include "editor/dialogs/camera/camera_forms.h"
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project.h"
#include "editor/widgets/colour_chooser.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/text/fields.h"
#include "tests/editor/dialogs/character_scene.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

constexpr int kFirstELine = 1585;
constexpr unsigned kNone = static_cast<unsigned>(-1);
constexpr char kUnusedPoses[] =
    ",-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,"
    "0,-12345,-12345,-1,0,0,0,0,-12345,-12345";

class SceneAndCameraDialogs : public CharacterScene {
protected:
    /// The text that a new line is given.
    std::string added(CommandDialogRunner run, CommandType kind, const DialogScript& script) {
        const auto line = add(run, kind, [&](DrivenDialog& d) {
            script(d);
            d.ok();
        });
        return line ? line->text.c_str() : "(cancelled)";
    }
};

TEST_F(SceneAndCameraDialogs, RefuseWhatTheyCannotStoreAndKeepWhatWasTyped) {
    constexpr char kSeparator[] = "区切り文字";
    constexpr char kNoCharacter[] = "キャラクターが選択されていないか、定義されていません。";
    const RefusedInput cases[] = {
        // A new scene's event picture starts empty.
        {runLayerSceneDialog, CMD_FACEUP, {}, {}, "イベントレイヤー作成用のCGIDが指定されていません。"},
        {runLayerSceneDialog, CMD_FACEUP, {}, {{1478, ""}, {1276, "302"}}, "COVER LID が指定されていません。"},
        {runLayerSceneDialog, CMD_FACEUP, {1596}, {{1273, ""}}, "cover用のCGIDが指定されていません。"},
        // The line holds a missing source as "*".
        {runLayerSceneDialog, CMD_FACEUP, {1596}, {{1273, "*"}}, "cover用のCGIDが指定されていません。"},
        {runLayerSceneDialog, CMD_FACEUP, {1607}, {{1273, ""}}, "cover用のCGファイル名が指定されていません。"},
        {runLayerSceneDialog, CMD_FACEUP, {1611}, {{1273, ""}}, "cover用のカラー指定が行われていません。"},
        {runLayerSceneDialog,
         CMD_FACEUP,
         {},
         {{1479, ""}, {1276, "302"}},
         "イベント画面を作成するレイヤーIDが指定されていません。"},
        {runLayerSceneDialog, CMD_FACEUP, {1589}, {}, "イベントレイヤー作成元のレイヤーIDが指定されていません。"},
        {runLayerSceneDialog, CMD_FACEUP, {1591}, {}, "イベントレイヤー作成用のCGファイル名が指定されていません。"},
        // Free texts are single fields.
        {runLayerSceneDialog, CMD_FACEUP, {}, {{1478, "6,0"}, {1276, "302"}}, kSeparator},
        {runLayerSceneDialog, CMD_FACEUP, {}, {{1273, "-1.0,600"}, {1276, "302"}}, kSeparator},
        {runLayerSceneDialog, CMD_FACEUP, {1591}, {{1276, "表\r\n.png"}}, "改行"},
        {runExitLayerSceneDialog, CMD_EXITFACEUP, {}, {{1478, ""}}, "COVER用レイヤーIDを指定して下さい。"},
        {runExitLayerSceneDialog,
         CMD_EXITFACEUP,
         {1080},
         {},
         "キャラを登場させる指定になっていますが、１キャラも設定されていません"},
        {runExitLayerSceneDialog, CMD_EXITFACEUP, {1088}, {{1270, "ff.00"}}, kSeparator},
        {runExitLayerSceneDialog, CMD_EXITFACEUP, {1078}, {{1479, "5,5"}}, kSeparator},
        // Values that their line would read back as something else: a colour too long to show again, a time that
        // reads as a cover that stays, a CG id that reads as a colour, a showing time, a recoil, a final width and a
        // stop time that read as none.
        {runLayerSceneDialog, CMD_FACEUP, {1082}, {{1274, "1ff0000"}, {1276, "302"}}, kColourRefusal},
        {runLayerSceneDialog,
         CMD_FACEUP,
         {1091},
         {{1276, "302"}, {1275, "-5"}},
         "「表示時間設定」には、0 以上を指定して下さい。"},
        {runExitLayerSceneDialog,
         CMD_EXITFACEUP,
         {},
         {{1151, "-1"}},
         "「作成したシーンのF/I時間」には、0 以上を指定して下さい。"},
        {runExitLayerSceneDialog, CMD_EXITFACEUP, {1079}, {{1074, "-5"}}, "「CGID指定」には、0 以上を指定して下さい。"},
        {runExitLayerSceneDialog, CMD_EXITFACEUP, {1079, 1083}, {{1074, "1ff0000"}}, kColourRefusal},
        // A row holds its character's id, so one ticked without a character would reopen unticked.
        {runLayerSceneDialog,
         CMD_FACEUP,
         {1080, 1105},
         {{1276, "302"}},
         "3 行目のキャラクターが選択されていないか、定義されていません。"},
        {runLayerSceneDialog, CMD_FACEUP, {1080}, {{1276, "302"}}, "１キャラも設定されていません"},
        {runExitLayerSceneDialog,
         CMD_EXITFACEUP,
         {1080, 1093},
         {},
         "1 行目のキャラクターが選択されていないか、定義されていません。"},
        {runCreateCameraDialog,
         CMD_CREATECAMERA,
         {1078},
         {{1271, "-3"}, {1274, "2"}},
         "「recoil」には、1 以上を指定して下さい。"},
        {runLeaveClipDialog,
         CMD_LEAVECLIP,
         {1319},
         {{1317, "0"}},
         "「最終位置指定 (x, y, w, h)」には、1 以上を指定して下さい。"},
        {runDialog<LeaveHandycamDialog>,
         CMD_LEAVEHANDYCAM,
         {1078},
         {{1770, "-1"}},
         "「停止時間」には、0 以上を指定して下さい。"},
        {runEnterCameraDialog, CMD_ENTERCAMERA, {1078}, {}, "非同期処理を行う場合は、e-line指定を行って下さい。"},
        {runEnterCameraDialog, CMD_ENTERCAMERA, {1079, 1080}, {}, kNoCharacter},
        {runSetCameraDialog, CMD_SETCAMERA, {}, {}, "e-line指定を行って下さい。"},
        {runSetCameraDialog, CMD_SETCAMERA, {kFirstELine, 1079}, {}, kNoCharacter},
        {runEnterClipViewDialog, CMD_ENTERCLIPVIEW, {1078}, {}, "非同期処理を行う場合は、ライン指定を行って下さい。"},
        {runEnterClipViewDialog, CMD_ENTERCLIPVIEW, {1587, 1080}, {}, kNoCharacter},
        // A clip by area holds its own point where a follow holds the point of interest.
        {runEnterClipViewDialog, CMD_ENTERCLIPVIEW, {1081}, {}, "注目点は、キャラクタを追うときだけ指定できます。"},
        // A ratio that is no decimal number, or that its line cannot hold, would reopen as another.
        {runEnterClipViewDialog,
         CMD_ENTERCLIPVIEW,
         {1587},
         {{1146, "8x"}},
         "「拡大率(1/x)」の指定が正しくありません。"},
        {runEnterClipViewDialog, CMD_ENTERCLIPVIEW, {1587}, {{1146, "0x10"}}, "の指定が正しくありません。"},
        {runEnterClipViewDialog, CMD_ENTERCLIPVIEW, {1587}, {{1146, "99999999999"}}, "の指定が正しくありません。"},
    };
    TestSceneView empty(editor, {Line()});
    expectRefusals(empty, cases);
}

TEST_F(SceneAndCameraDialogs, LayerSceneWritesWhatIsCheckedAndReadsItBack) {
    const ReadBack cases[] = {
        // A new line with only its picture: cover, event screen and the event's 5x5 blur.
        {"new", [](DrivenDialog& d) { d.type(1276, "302"); },
         "805371904,600,0,0,*,0,0,-1,-1,0,400,*,550,0,0,-1,-1,16,302,0,0,-1,-1,0,0,*", [](DrivenDialog&) {}},
        {"nothing",
         [](DrivenDialog& d) {
             d.tick(1078, false);
             d.tick(1079, false);
         },
         "0,-2,0,0,*,0,0,-1,-1,0,-1,*,-2,0,0,-1,-1,16,0,0,0,-1,-1,0,0,*", [](DrivenDialog&) {}},
        // The display time and its transition are read back although the cover is on.
        {"shown for a time",
         [](DrivenDialog& d) {
             d.type(1276, "302");
             d.tick(1091);
             d.type(1275, "1200");
             d.tick(1101);
             d.type(1294, "g\\gn\\m\\rule.zup");
             d.click(1601);
         },
         "808517632,600,0,0,*,0,0,-1,-1,0,400,*,550,0,0,-1,-1,16,302,0,0,-1,-1,0,1200,g\\gn\\m\\rule.zup",
         [](DrivenDialog& d) {
             EXPECT_TRUE(d.isChecked(1091) && d.isChecked(1101) && d.isChecked(1601));
             EXPECT_EQ(d.text(1275), "1200");
         }},
        // A transition stored without a time is still read back.
        {"transition without a time",
         [](DrivenDialog& d) {
             d.type(1276, "302");
             d.tick(1091);
             d.tick(1101);
             d.type(1294, "g\\gn\\m\\rule.zup");
         },
         "806420480,600,0,0,*,0,0,-1,-1,0,400,*,550,0,0,-1,-1,16,302,0,0,-1,-1,0,0,g\\gn\\m\\rule.zup",
         [](DrivenDialog& d) { EXPECT_TRUE(d.isChecked(1091) && d.isChecked(1101)); }},
        // An empty event area is the whole, an expression is kept, and the colour is 0xRRGGBB.
        {"areas",
         [](DrivenDialog& d) {
             d.click(1596);
             d.type(1273, "301");
             d.tick(1086);
             for (const auto& [item, text] : {std::pair{1743, "R1"}, {1755, "0"}, {1740, "320"}, {1698, "240"}})
                 d.type(item, text);
             d.tick(1082);
             d.type(1274, "ff8000");
             d.type(1276, "302");
             d.tick(1092);
             for (const int item : {1747, 1759, 1741, 1699})
                 d.type(item, "");
             d.type(1747, "8");
         },
         "805388299,600,0,0,301,R1,0,320,240,16744448,400,*,550,0,0,-1,-1,16,302,8,0,-1,-1,0,0,*",
         [](DrivenDialog& d) {
             EXPECT_EQ(d.text(1730), "CGID");
             EXPECT_EQ(d.text(1274), "ff8000");
             EXPECT_TRUE(d.isChecked(1092));
         }},
    };
    for (const ReadBack& c : cases) {
        const std::string text = c.text;
        ReadBack each = c;
        const std::string full = text + kUnusedPoses;
        each.text = full.c_str();
        expectReadBack(runLayerSceneDialog, CMD_FACEUP, each);
    }
}

TEST_F(SceneAndCameraDialogs, LayerScenesLetCharactersEnterAndLeave) {
    const auto line = add(runLayerSceneDialog, CMD_FACEUP, [](DrivenDialog& d) {
        d.type(1276, "302");
        d.tick(1080);
        d.tick(1093);
        d.choose(1146, "表子");
        d.type(1278, "2");
        d.type(1280, "n/a");
        d.type(1298, "10");
        d.tick(1104);
        EXPECT_TRUE(d.isItemEnabled(1147) && !d.isItemEnabled(1281));
        d.tick(1098, false);
        d.choose(1147, "チカ");
        saveScreenshot(d.hwnd, "characters");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text2, "lidCover:600,lidEv:550,srcEv:302 表子 補正有 退:チカ");
    EXPECT_TRUE(line->text.endsWith(
        "302,0,0,-1,-1,0,0,*,3,2,0,-12345,-1,10,-12345,4,-1,0,-12345,-1,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,"
        "0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345"))
        << line->text.c_str();
    edit(runLayerSceneDialog, *line, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1093) && d.isChecked(1104) && !d.isChecked(1094));
        EXPECT_EQ(d.text(1280), "n/a");
        EXPECT_EQ(d.text(1299), "");
        d.cancel();
    });
}

TEST_F(SceneAndCameraDialogs, EnteringCharactersRefuseTheBodyOfOneThatLeaves) {
    // A line stores a character that leaves with the body -1, and drops its face and position.
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        std::vector<std::pair<int, const char*>> typed;
    } cases[] = {{runLayerSceneDialog, CMD_FACEUP, {{1276, "302"}}}, {runExitLayerSceneDialog, CMD_EXITFACEUP, {}}};
    for (const auto& c : cases) {
        add(c.run, c.kind, [&](DrivenDialog& d) {
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            d.tick(1080);
            d.tick(1093);
            d.choose(1146, "表子");
            d.type(1278, "-1");
            d.type(1279, "2");
            EXPECT_EQ(refusalOf(d), "「body / face」には、0 以上を指定して下さい。") << c.kind;
            d.type(1278, "0");
            d.ok();
            EXPECT_FALSE(d.isOpen()) << c.kind;
        });
    }
}

TEST_F(SceneAndCameraDialogs, AreasThatKeepTheScreensShapeFollowTheTypedSide) {
    editor.project().settings().viewWidth = 1280;
    editor.project().settings().viewHeight = 720;
    add(runLayerSceneDialog, CMD_FACEUP, [](DrivenDialog& d) {
        d.tick(1092);
        d.tick(1100);
        d.type(1741, "640");
        EXPECT_EQ(d.text(1699), "360");
        d.type(1699, "180");
        EXPECT_EQ(d.text(1741), "320");
        d.type(1699, "99999999999");
        EXPECT_EQ(d.text(1741), "2147483647");
        d.cancel();
    });
    // A rectangle taken from the tool keeps its width; only the height follows it.
    PositionToolStandIn ruzed;
    ruzed.window.emplace(position_tool::kWindowClass, position_tool::kWindowTitle);
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        std::vector<int> ticks;
        int take;
        int width;
        int height;
    } takes[] = {{runLayerSceneDialog, CMD_FACEUP, {1092, 1100}, 1439, 1741, 1699},
                 {runEnterClipViewDialog, CMD_ENTERCLIPVIEW, {1011}, 1435, 1229, 1190}};
    for (const auto& t : takes) {
        add(t.run, t.kind, [&](DrivenDialog& d) {
            for (const int box : t.ticks)
                d.tick(box);
            d.click(t.take);
            // The stand-in answers 40 wide and 50 high.
            EXPECT_EQ(d.text(t.width), "40") << t.kind;
            EXPECT_EQ(d.text(t.height), "22") << t.kind;
            d.cancel();
        });
    }
    const struct {
        const char* area;
        bool keepsShape;
    } cases[] = {{"10,20,640,360", true}, {"10,20,400,300", false}};
    for (const auto& c : cases) {
        const Line line(CMD_ENTERCLIPVIEW, -1, concatenate("0,500,600,0,0,", c.area, ",-12345,-12345"), "", kNone, 1);
        edit(runEnterClipViewDialog, line, [&](DrivenDialog& d) {
            EXPECT_EQ(d.isChecked(1011), c.keepsShape) << c.area;
            d.cancel();
        });
    }
}

TEST_F(SceneAndCameraDialogs, ExitLayerSceneFollowsTheSceneAndKeepsWhatIsTyped) {
    view.document().load({Line(CMD_COMMENT, -1, "//"),
                          Line(CMD_FACEUP, -1,
                               concatenate("805371904,600,0,0,*,0,0,-1,-1,0,400,*,550,0,0,-1,-1,16,302,",
                                           "0,0,-1,-1,0,0,*", kUnusedPoses)),
                          Line()});
    const auto line = driveCommandDialog(runExitLayerSceneDialog, {view, 2, CMD_EXITFACEUP}, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1478), "600");
        EXPECT_TRUE(d.isChecked(1078));
        EXPECT_EQ(d.text(1479), "550");
        d.type(1479, "");
        d.type(1151, "400");
        d.tick(1088);
        d.type(1270, "000000");
        d.type(1153, "500");
        d.tick(1079);
        d.tick(1083);
        d.type(1074, "ff0000");
        saveScreenshot(d.hwnd, "colour");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, concatenate("805306496,600,000000.500,400,0,-2130771968,0,0,-1,-1", kUnusedPoses));
    EXPECT_EQ(line->text2, "COVER:600-F/O:400,COL:0x000000.500,破棄:0,CG:-2130771968");
    EXPECT_EQ(line->param, -1);
    edit(runExitLayerSceneDialog, *line, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1083));
        EXPECT_EQ(d.text(1074), "ff0000");
        EXPECT_EQ(d.text(1730), "色指定(RRGGBB形式)");
        // The CG id that was there before the colour comes back.
        d.tick(1083, false);
        EXPECT_EQ(d.text(1074), "0");
        d.tick(1088, false);
        EXPECT_EQ(d.text(1731), "スナップリスト(-1.s0-e0.s1...形式)");
        d.cancel();
    });
    const auto kept = add(runExitLayerSceneDialog, CMD_EXITFACEUP, [](DrivenDialog& d) {
        d.tick(1085);
        d.tick(1080);
        d.tick(1093);
        d.choose(1146, "表子");
        d.type(1296, "10");
        d.ok();
    });
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->text2, "COVER:600-KEEP 表子 補正有");
    EXPECT_TRUE(kept->text.startsWith("1073741824,600,*,-1,0,0,0,0,-1,-1,3,0,0,0,-1,10,-12345,")) << kept->text.c_str();
}

TEST_F(SceneAndCameraDialogs, CamerasPanAndApply) {
    EXPECT_EQ(added(runEnterCameraDialog, CMD_ENTERCAMERA,
                    [](DrivenDialog& d) {
                        EXPECT_EQ(d.cbCurSel(1068), 0);
                        d.tick(1079);
                        d.choose(1072, "表子");
                    }),
              "2,3,0,300,0");
    // A position that a game put on the clipboard.
    add(runEnterCameraDialog, CMD_ENTERCAMERA, [](DrivenDialog& d) {
        FCClipboardText(d.hwnd).setText("@POS:1:25");
        d.click(3);
        EXPECT_EQ(d.text(1270), "25");
        EXPECT_EQ(d.text(1271), "0");
        FCClipboardText(d.hwnd).setText("@POS:3:1,2,3");
        d.click(3);
        EXPECT_EQ(d.text(1270), "25");
        d.cancel();
    });
    // The options exclude each other, and a list filled later still has its first entry.
    const Line stored(CMD_SETCAMERA, -1, "3,0,4,0,0,0,0", "", 9, 1);
    const auto line = edit(runSetCameraDialog, stored, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1079));
        d.tick(1081);
        EXPECT_FALSE(d.isChecked(1079));
        d.type(1463, "5");
        d.tick(1078);
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "3,3,-1,0,0,5,0");
    EXPECT_EQ(line->text2, "ID:3 遷移表示あり time:0 加速:なし init:5,0");
}

TEST_F(SceneAndCameraDialogs, ViewClipsFollowAtARatioAndZoomsEnd) {
    const auto follow = add(runEnterClipViewDialog, CMD_ENTERCLIPVIEW, [](DrivenDialog& d) {
        d.click(1587);
        d.choose(1072, "表子");
        d.type(1146, "0.75");
        d.tick(1772);
        EXPECT_EQ(d.text(1770), "500");
        d.type(1770, "900");
        d.tick(1772, false);
        saveScreenshot(d.hwnd, "follow");
        d.ok();
    });
    ASSERT_TRUE(follow);
    EXPECT_EQ(follow->text, "0,500,600,4,0,3,768,800,600,-12345,-12345");
    edit(runEnterClipViewDialog, *follow, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1146), "0.75");
        EXPECT_TRUE(d.isChecked(1587) && !d.isItemEnabled(1236));
        d.cancel();
    });

    EXPECT_EQ(added(runLeaveClipDialog, CMD_LEAVECLIP, [](DrivenDialog&) {}), "1,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(added(runLeaveClipDialog, CMD_LEAVECLIP,
                    [](DrivenDialog& d) {
                        d.tick(1163);
                        EXPECT_EQ(d.cbCurSel(1068), 0);
                    }),
              "1,1,0,0,0,0,0,0,0,0");
    view.document().load(
        {Line(CMD_COMMENT, -1, "//"), Line(CMD_ENTERCLIP, -1, "0,0,640,480,500,0,0,0", "", 8), Line()});
    driveCommandDialog(runLeaveClipDialog, {view, 2, CMD_LEAVECLIP}, [](DrivenDialog& d) {
        d.tick(1319);
        EXPECT_EQ(d.text(1317), "640");
        EXPECT_EQ(d.text(1315), "480");
        d.cancel();
    });
}

TEST_F(SceneAndCameraDialogs, SavedAreasGoToTheRecentOnesOrTheAuthorsByDialog) {
    using Typed = std::pair<int, const char*>;
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        std::vector<int> ticked;
        std::vector<Typed> typed;
        int save;
        AreaGroup group;
        FCRect stored;
    } cases[] = {
        {runEnterClipViewDialog,
         CMD_ENTERCLIPVIEW,
         {},
         {{1236, "10"}, {1253, "20"}, {1229, "300"}, {1190, "200"}},
         1465,
         AreaGroup::Latest,
         FCRect(10, 20, 310, 220)},
        // Only the start is typed: the area has the screen's size.
        {runSetCameraDialog,
         CMD_SETCAMERA,
         {1081},
         {{1463, "40"}, {1464, "50"}},
         1465,
         AreaGroup::Latest,
         FCRect(40, 50, 840, 650)},
        {runDrawDialog,
         CMD_DRAW,
         {1041},
         {{1236, "1"}, {1253, "2"}, {1229, "3"}, {1190, "4"}},
         1466,
         AreaGroup::Latest,
         FCRect(1, 2, 4, 6)},
        {runClipDialog,
         CMD_CLIP,
         {},
         {{1236, "10"}, {1253, "20"}, {1229, "300"}, {1190, "200"}},
         1465,
         AreaGroup::User,
         FCRect(10, 20, 310, 220)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(commandName(c.kind));
        TestEditor fresh;
        TestSceneView scene(fresh, {Line()});
        ScriptedBoxes boxes;
        driveCommandDialog(c.run, {scene, 0, c.kind}, [&](DrivenDialog& d) {
            for (const int id : c.ticked)
                d.tick(id);
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            d.click(c.save);
            d.cancel();
        });
        const AreaPresets& areas = fresh.project().definitions().areas;
        EXPECT_EQ(areas.of(c.group), std::vector<FCRect>{c.stored});
        EXPECT_TRUE(areas.of(c.group == AreaGroup::User ? AreaGroup::Latest : AreaGroup::User).empty());
        EXPECT_THAT(boxes.texts(), testing::ElementsAre(testing::EndsWith("領域を領域参照に保存しました")));
    }
}

}  // namespace

// The dialogs of snapshots, zoom blurs, overlays, DLT billboard layers and palette changes.
#include <gmock/gmock.h>

#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/dialogs/layer/layer_forms.h"
#include "editor/widgets/palette_tool.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/system/clipboard.h"
#include "lib/protocol/game_screen.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/dropping.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

class OverlayDialogs : public CommandDialogTest {
protected:
    static void typeAll(DrivenDialog& d, std::initializer_list<std::pair<int, const char*>> fields) {
        for (const auto& [id, text] : fields)
            d.type(id, text);
    }
};

constexpr char kSeparator[] = "区切り文字の , を使用できません";

TEST_F(OverlayDialogs, RefuseMissingAndUnsafeInputAndKeepWhatWasTyped) {
    const RefusedInput cases[] = {
        {runSnapshotDialog, CMD_SNAPSHOT, {}, {{1274, "g"}}, "出力フォルダ名とファイル名を省略することは出来ません。"},
        {runSnapshotDialog, CMD_SNAPSHOT, {}, {{1274, "g"}, {1275, "表,チ.zup"}}, kSeparator},
        {runSnapshotDialog, CMD_SNAPSHOT, {}, {{1274, "g,h"}, {1275, "a.zup"}}, kSeparator},
        {runSnapshotDialog, CMD_SNAPSHOT, {}, {{1274, "g"}, {1275, "a\r\nb.zup"}}, "改行"},
        // A boundary layer that would read as the view or the event screen, a size that would read as none.
        {runSnapshotDialog,
         CMD_SNAPSHOT,
         {},
         {{1274, "g"}, {1275, "a.zup"}, {1270, "-1"}},
         "「境界レイヤー」には、0 以上を指定して下さい。"},
        {runSnapshotDialog,
         CMD_SNAPSHOT,
         {1080},
         {{1274, "g"}, {1275, "a.zup"}, {1271, "0"}, {1272, "0"}},
         "「サイズ（幅・高さ）」には、1 以上を指定して下さい。"},
        {runSnapshotDialog,
         CMD_SNAPSHOT,
         {1080, 1081},
         {{1274, "g"}, {1275, "a.zup"}, {1271, "320"}, {1273, "red"}},
         "RRGGBB の16進数"},
        {runCreateOverlayDialog,
         CMD_CREATEOVERLAY,
         {},
         {{1478, "10"}, {1271, "1"}, {1272, "1"}},
         "対象レイヤー、ID、ZOrder、ソースは省略できません。"},
        {runCreateOverlayDialog,
         CMD_CREATEOVERLAY,
         {},
         {{1478, "10"}, {1271, "1"}, {1272, "0"}, {1273, "500"}},
         "ZOrderに０を指定することはできません。-2147483648～-1, 1～2147483647の範囲で指定して下さい。"},
        {runCreateOverlayDialog,
         CMD_CREATEOVERLAY,
         {1596},
         {{1478, "10"}, {1271, "1"}, {1272, "1"}, {1273, "g\\a,b.png"}},
         kSeparator},
        // A size whose width marks none would read back without its height.
        {runCreateOverlayDialog,
         CMD_CREATEOVERLAY,
         {1089},
         {{1478, "10"}, {1271, "1"}, {1272, "1"}, {1273, "500"}, {1740, "-12345"}, {1698, "50"}},
         "-12345 は、サイズを指定しない印です。"},
        // A clip without a width would read back as none.
        {runCreateOverlayDialog,
         CMD_CREATEOVERLAY,
         {1088},
         {{1478, "10"}, {1271, "1"}, {1272, "1"}, {1273, "500"}, {1741, "0"}},
         "1 以上を指定して下さい。"},
        {runCtrlOverlayDialog, CMD_CTRLOVERLAY, {}, {{1446, "3"}}, "対象LIDは省略できません。"},
        {runDestroyOverlayDialog, CMD_DESTROYOVERLAY, {}, {}, "対象LIDは省略できません。"},
        // Ids that read as -1, a row's id of -1 and an order of 0 are the line's marks of none.
        {runDestroyOverlayDialog,
         CMD_DESTROYOVERLAY,
         {1078},
         {{1270, "20"}, {1271, "-1"}},
         "全オーバーレイの破棄になります"},
        {runCtrlOverlayDialog,
         CMD_CTRLOVERLAY,
         {1079},
         {{1270, "20"}, {1446, "3"}, {1447, "-1"}},
         "使わない行の印です"},
        {runCtrlOverlayDialog,
         CMD_CTRLOVERLAY,
         {1093},
         {{1270, "20"}, {1446, "3"}, {1541, "0"}},
         "前後関係を変えない印です"},
        // The list of ids holds periods by design; a comma would end the field.
        {runDestroyOverlayDialog, CMD_DESTROYOVERLAY, {1078}, {{1270, "20"}, {1271, "1.4,12"}}, kSeparator},
        {runDrawOverlayDialog, CMD_DRAWOVERLAY, {}, {{1270, "20"}, {1272, "3"}}, "省略可能なパラメータはありません。"},
        {runDrawOverlayDialog, CMD_DRAWOVERLAY, {}, {{1270, "20"}, {1272, "3"}, {1271, "表,a.zup"}}, kSeparator},
        {runEnterMaskDialog, CMD_ENTERMASK, {}, {{1270, ""}}, ""},
        {runDialog<InitPaletteDialog>, CMD_INITPALETTE, {1585}, {}, "LIDを入力してください。"},
        {runDialog<InitPaletteDialog>, CMD_INITPALETTE, {}, {{1478, "300"}}, "e-line を選択して下さい。"},
    };
    expectRefusals(view, cases);
}

TEST_F(OverlayDialogs, SnapshotsStoreTheirFolderUnderTheGameAndTheRangeOfTheirRadios) {
    const Line view = added(runSnapshotDialog, CMD_SNAPSHOT, [&](DrivenDialog& d) {
        d.click(1585);
        typeAll(d, {{1274, "."}, {1275, "shot.zup"}});
    });
    EXPECT_EQ(view.text, "-2,0,-1,-1,0,.\\,shot.zup");
    EXPECT_EQ(view.text2, "対象:VIEW,.\\shot.zup");

    // A new line takes the layers behind its boundary layer, with the event screen.
    const Line behind = added(runSnapshotDialog, CMD_SNAPSHOT, [&](DrivenDialog& d) {
        typeAll(d, {{1270, "600"}, {1274, "g\\表"}, {1275, "a.zup"}});
        d.tick(1078);
        d.tick(1080);
        typeAll(d, {{1271, "320"}, {1272, ""}});
        d.tick(1081);
        d.type(1273, "FF8000");
        d.tick(1083);
    });
    EXPECT_EQ(behind.text, "600,1293,320,-1,33023,g\\表\\,a.zup");
    EXPECT_EQ(behind.text2, "対象LID:600以下,サイズ:320x-1,g\\表\\a.zup,BG:0xFF8000");

    // Reopened, the size is there and the colour is shown as the line has it.
    edited(runSnapshotDialog, behind, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1080));
        EXPECT_TRUE(d.isItemEnabled(1271));
        EXPECT_EQ(d.text(1273), "ff8000");
        EXPECT_TRUE(d.isChecked(1612));
    });

    // The boundary layer alone: "境界レイヤーを含む" and "イベント画面を含む" do not count while disabled.
    const Line alone = edited(runSnapshotDialog, behind, [](DrivenDialog& d) {
        d.click(1607);
        EXPECT_FALSE(d.isItemEnabled(1079));
        d.tick(1080, false);
        EXPECT_TRUE(d.isItemEnabled(1273));
    });
    EXPECT_EQ(alone.text, "600,1024,-1,-1,33023,g\\表\\,a.zup");
    EXPECT_EQ(alone.text2, "対象LID:600,g\\表\\a.zup");

    // Keeping the aspect waits for a size: without one its box is left unchecked.
    const Line unsized =
        edited(runSnapshotDialog, Line(CMD_SNAPSHOT, -1, "600,257,-1,-1,255,g\\,a.zup"), [](DrivenDialog& d) {
            d.tick(1080);
            EXPECT_TRUE(d.isItemEnabled(1081));
            EXPECT_FALSE(d.isChecked(1081));
            EXPECT_FALSE(d.isItemEnabled(1273));
        });
    EXPECT_EQ(unsized.text, "600,1,-1,-1,0,g\\,a.zup");
}

TEST_F(OverlayDialogs, ZoomBlursCorrectTheirValuesAndTakeTheRangeOfTheirRadios) {
    const Line blur = added(runZoomSnapDialog, CMD_ZOOMSNAP, [&](DrivenDialog& d) {
        EXPECT_EQ(d.text(1278), "300");
        EXPECT_TRUE(d.isChecked(1596));
        typeAll(d, {{1270, "600"}, {1271, "400"}, {1272, "300"}, {1273, "10"}, {1275, "5"}});
        d.tick(1078);
        d.type(1274, "40");
        d.tick(1081);
        d.type(1277, "99");
        d.tick(1080);
        d.type(1276, "0");
        d.choose(1146, 2);
        d.click(1611);
    });
    EXPECT_EQ(blur.text, "600,400,300,40,10,2,5,14,1,16,300");
    EXPECT_EQ(blur.text2, "LID:600 中心:400,300 長さ:40～10 F/I:300 加速:2 対象:5 0x0e 精度:1 濃度:16");

    const Line reopened = edited(runZoomSnapDialog, blur, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1611));
        EXPECT_TRUE(d.isChecked(1080));
        EXPECT_TRUE(d.isItemEnabled(1277));
        d.type(1275, "-1");
        d.tick(1079, false);
    });
    // Without a boundary layer the snapshot is the event screen, whatever the radios say.
    EXPECT_EQ(reopened.text, "600,400,300,40,10,2,-1,8,1,16,300");
}

TEST_F(OverlayDialogs, OverlaysAreCreatedFromTheSourceOfTheirKind) {
    const Line cg = added(runCreateOverlayDialog, CMD_CREATEOVERLAY, [&](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1078));
        EXPECT_FALSE(d.isItemEnabled(1079));
        typeAll(d, {{1478, "10"}, {1271, "1"}, {1272, "1"}, {1273, "500"}});
    });
    EXPECT_EQ(cg.text, "0,10,1,1,32769,0,0,-12345,-12345,500,0,0,-1,-1");
    EXPECT_EQ(cg.text2, "対象LID:10 ID:1 Z:1 CGID:500 POS: -> 0,0(-12345x-12345)");
    EXPECT_EQ(cg.version(), 1);

    // Each kind keeps what was typed for it, and the title of the source says what it is.
    const Line file = added(runCreateOverlayDialog, CMD_CREATEOVERLAY, [&](DrivenDialog& d) {
        d.type(1273, "500");
        d.click(1596);
        EXPECT_EQ(d.text(1273), "");
        EXPECT_EQ(d.text(1730), "ソースファイル");
        d.type(1273, "g\\表.png");
        d.click(1585);
        EXPECT_EQ(d.text(1273), "500");
        d.click(1596);
        EXPECT_EQ(d.text(1273), "g\\表.png");
        typeAll(d, {{1478, "20"}, {1271, "2"}, {1272, "-3"}});
        d.tick(1078, false);
        d.tick(1082);
        d.tick(1086);
        d.tick(1089);
        typeAll(d, {{1740, "100"}, {1698, "50"}});
        d.tick(1088);
        typeAll(d, {{1747, "10"}, {1759, "20"}, {1741, "30"}, {1699, "40"}});
    });
    EXPECT_EQ(file.text, "1,20,2,-3,17,-12345,-12345,100,50,g\\表.png,10,20,30,40");

    edited(runCreateOverlayDialog, file, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1596));
        EXPECT_TRUE(d.isChecked(1086));
        EXPECT_FALSE(d.isItemEnabled(1743));
        EXPECT_TRUE(d.isItemEnabled(1740));
        EXPECT_TRUE(d.isChecked(1088));
        EXPECT_TRUE(d.isChecked(1082));
        // Opened at the standard position, the position buttons stay off; the box frees the edits only.
        EXPECT_FALSE(d.isItemEnabled(1668));
        d.tick(1086, false);
        EXPECT_TRUE(d.isItemEnabled(1743));
        EXPECT_FALSE(d.isItemEnabled(1435));
    });

    // A full-colour overlay keeps its palette attributes unchecked, even those that a line holds.
    const Line paletted =
        edited(runCreateOverlayDialog, Line(CMD_CREATEOVERLAY, -1, "10,1,1,0,0,32786,a.zup"), [](DrivenDialog& d) {
            d.tick(1078, false);
            EXPECT_TRUE(d.isItemEnabled(1079));
            EXPECT_FALSE(d.isChecked(1079) || d.isChecked(1082));
        });
    EXPECT_EQ(paletted.text, "1,10,1,1,0,0,0,-12345,-12345,a.zup,0,0,-1,-1");

    // The first layout told a snapshot by an option.
    const Line snapshot =
        edited(runCreateOverlayDialog, Line(CMD_CREATEOVERLAY, -1, "20,3,1,5,6,8193,600"), [](DrivenDialog& d) {
            EXPECT_TRUE(d.isChecked(1607));
            EXPECT_TRUE(d.isItemEnabled(1613));
            d.click(1668);
            EXPECT_EQ(d.text(kHintItem), "現在、スナップショットは位置情報が無視されます。");
            d.click(1614);
            d.tick(1092);
        });
    EXPECT_EQ(snapshot.text, "2,20,3,1,100663297,5,6,-12345,-12345,600,0,0,-1,-1");
    EXPECT_EQ(snapshot.text2, "対象LID:20 ID:3 Z:1 SNAP:600 POS:ビュー全体");
}

TEST_F(OverlayDialogs, OverlaysTakeDroppedPicturesAndRectanglesForTheirKindOfSource) {
    PositionToolStandIn ruzed;
    ToolWindow paletteTool(kPaletteToolClass, editor.folder.path("game\\res\\g\\"));
    added(runCreateOverlayDialog, CMD_CREATEOVERLAY, [&](DrivenDialog& d) {
        // The palette tool answers a CG by its number, and a file by its path, which the overlay keeps in the game.
        d.click(1636);
        SendMessageA(d.hwnd, PaletteToolLink::kAnswerMessage, 320, 1273);
        EXPECT_EQ(d.text(1273), "320");
        d.click(1596);
        d.click(1636);
        FCClipboardLocalText(d.hwnd, kPaletteToolTextFormat).setText(editor.folder.path("game\\g\\裏.zup"));
        SendMessageA(d.hwnd, PaletteToolLink::kAnswerMessage, 0, 1273);
        EXPECT_EQ(d.text(1273), "g\\裏.zup");
        EXPECT_EQ(paletteTool.told.size(), 2u);
        d.click(1585);

        // A dropped picture replaces the source for a CG or a file, and means nothing to a snapshot of a layer.
        dropFiles(d, {"c:\\9\\0500x.zup"}, 1273);
        EXPECT_EQ(d.text(1273), "500");
        d.click(1596);
        dropFiles(d, {editor.folder.path("game\\g\\表.zup")}, 1273);
        EXPECT_EQ(d.text(1273), "g\\表.zup");
        d.click(1611);
        dropFiles(d, {"c:\\9\\0700x.zup"}, 1273);
        EXPECT_EQ(d.text(1273), "");

        // The rectangle of the source clip comes back into the clip, and the display keeps its own.
        d.click(1596);
        typeAll(d, {{1478, "10"}, {1271, "1"}, {1272, "1"}, {1743, "5"}, {1755, "6"}});
        d.tick(1088);
        d.click(1670);
        EXPECT_EQ(ruzed.told().size(), 2u);
        SendMessageA(d.hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
        EXPECT_EQ(d.text(1747) + "," + d.text(1759) + "," + d.text(1741) + "," + d.text(1699), "20,30,40,50");
        EXPECT_EQ(d.text(1743) + "," + d.text(1755), "5,6");
        // Relative to the view, the display goes without a size unless one is given.
        d.tick(1087);
        d.click(1668);
        EXPECT_THAT(ruzed.told().back(), testing::StartsWith("5,6,-1,-1,"));
    });
}

TEST_F(OverlayDialogs, OverlaySettingsKeepThreeStatesForEachAttribute) {
    enum { Shown = 1087, RankMask = 1088, RankMask256 = 1089, Additive = 1090, Clipped = 1091 };
    std::string unused;
    for (int i = 0; i < 7; ++i)
        unused += ",-1,0,0,0,0";
    const Line changed = added(runCtrlOverlayDialog, CMD_CTRLOVERLAY, [&](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1078));
        EXPECT_FALSE(d.isItemEnabled(1541));
        EXPECT_FALSE(d.isItemEnabled(1447));
        typeAll(d, {{1270, "20"}, {1446, "3"}});
        // A box goes from undecided to cleared, and then to set.
        for (const int box : {Shown, Shown, RankMask256, Additive, Clipped})
            d.click(box);
    });
    EXPECT_EQ(changed.text, "20,3,673,0,0,0" + unused);
    EXPECT_EQ(changed.text2, "対象LID:20 ID:3");

    const Line moved = edited(runCtrlOverlayDialog, changed, [](DrivenDialog& d) {
        EXPECT_EQ(d.sendItem(Shown, BM_GETCHECK), BST_CHECKED);
        EXPECT_EQ(d.sendItem(RankMask, BM_GETCHECK), BST_INDETERMINATE);
        EXPECT_EQ(d.sendItem(Additive, BM_GETCHECK), BST_UNCHECKED);
        EXPECT_FALSE(d.isItemEnabled(1541));
        d.tick(1093);
        EXPECT_TRUE(d.isItemEnabled(1541));
        d.type(1541, "5");
        d.tick(1092);
        EXPECT_TRUE(d.isItemEnabled(1669));
        typeAll(d, {{1410, "-5"}, {1411, "12"}});
        d.tick(1079);
        d.type(1447, "7");
    });
    std::string sixUnused = unused.substr(0, unused.size() / 7 * 6);
    // A row that was not in use shows its boxes cleared, as they are before anything is filled in.
    EXPECT_EQ(moved.text, "20,3,1697,-5,12,5,7,682,0,0,0" + sixUnused);
    EXPECT_EQ(moved.text2, "対象LID:20 ID:3 ID:7");

    // Without a target the position tool has nothing to show.
    edited(runCtrlOverlayDialog, moved, [](DrivenDialog& d) {
        d.type(1270, "");
        d.click(1669);
        EXPECT_EQ(d.text(kHintItem), "対象LIDを設定して下さい。");
        d.type(1270, "20");
    });
}

TEST_F(OverlayDialogs, DrawingDestroyingDltLayersAndPaletteSteps) {
    const Line drawn = added(runDrawOverlayDialog, CMD_DRAWOVERLAY, [&](DrivenDialog& d) {
        typeAll(d, {{1270, "20"}, {1272, "3"}, {1271, "g\\表.zup"}});
    });
    EXPECT_EQ(drawn.text, "20,3,g\\表.zup");

    const Line destroyAll = added(runDestroyOverlayDialog, CMD_DESTROYOVERLAY, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1271));
        d.type(1270, "20");
    });
    EXPECT_EQ(destroyAll.text, "20,-1");
    EXPECT_EQ(destroyAll.text2, "対象LID:20 全オーバーレイ");
    const Line some = edited(runDestroyOverlayDialog, destroyAll, [](DrivenDialog& d) {
        d.tick(1078);
        d.type(1271, "1.4.12");
    });
    EXPECT_EQ(some.text2, "対象LID:20 ID:1.4.12");

    const Line mask = added(runEnterMaskDialog, CMD_ENTERMASK, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1229), "64");
        EXPECT_EQ(d.text(1190), "32");
        d.type(1236, "");
    });
    EXPECT_EQ(mask.text, "83,1,0,0");
    EXPECT_EQ(mask.text2, "LID:83, 対象:0001.dlt (0, 0)");
    EXPECT_EQ(mask.param, 83);
    EXPECT_EQ(mask.flags, 1u);

    const Line init = added(runDialog<InitPaletteDialog>, CMD_INITPALETTE, [&](DrivenDialog& d) {
        EXPECT_EQ(d.text(kHintItem), "OIDは0固定なので変更できません");
        EXPECT_FALSE(d.isItemEnabled(1539));
        typeAll(d, {{1478, "300"}, {1272, "1000"}, {1270, "15"}, {1271, "FF0000"}});
        d.click(1585);
    });
    EXPECT_EQ(init.text, "0,300,1000,0,15,16711680");
    EXPECT_EQ(init.text2, "OID:0 1000ms index:15->0xff0000");
    EXPECT_EQ(init.param, 0);
    EXPECT_EQ(init.flags, 8u);
    edited(runDialog<InitPaletteDialog>, init, [](DrivenDialog& d) { EXPECT_EQ(d.text(1271), "ff0000"); });

    const Line prepared = added(runDialog<PreparePaletteDialog>, CMD_PREPAREPALETTE, [&](DrivenDialog& d) {
        typeAll(d, {{1270, "200"}, {1271, "00ff00"}});
    });
    EXPECT_EQ(prepared.text, "0,0,200,65280");
    EXPECT_EQ(prepared.text2, "OID:0 index:200->0x00ff00");

    const Line exec = added(runDialog<ExecPaletteDialog>, CMD_EXECPALETTE, [](DrivenDialog&) {});
    EXPECT_EQ(exec.text, "0,0");
    EXPECT_EQ(exec.text2, "OID:0 同期");
    const Line exit = added(runDialog<ExitPaletteDialog>, CMD_EXITPALETTE, [](DrivenDialog& d) { d.tick(1078); });
    EXPECT_EQ(exit.text2, "OID:0 終了を待つ");
}

}  // namespace

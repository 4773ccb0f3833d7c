#include "editor/sysscreen/interface_dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/widgets/colour_chooser.h"
#include "lib/core/text/fields.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

constexpr char kFont[] = "ＭＳ ゴシック,0,400,20,18,128,2,0,16777215";

class InterfaceDialogs : public CommandDialogTest {
protected:
};

TEST_F(InterfaceDialogs, RefuseWhatTheyCannotWriteAndKeepWhatWasTyped) {
    const RefusedInput cases[] = {
        {runSelectDisplayDialog, CMD_DEFSELECT, {}, {}, "背景用の画像ファイルを指定してください"},
        {runSelectDisplayDialog, CMD_DEFSELECT, {}, {{1270, "bg.zup"}}, "選択肢用の選択アイテム（パネル）を指定して"},
        {runSelectDisplayDialog, CMD_DEFSELECT, {}, {{1270, "b,g.zup"}, {1271, "p.zup"}}, "区切り文字"},
        // A row without its picture, or with the -1 of a row that is off, would reopen off.
        {runSelectDisplayDialog,
         CMD_DEFSELECT,
         {1079},
         {{1270, "bg.zup"}, {1271, "p.zup"}},
         "選択アイテム2の画像ファイルを指定してください"},
        {runSelectDisplayDialog,
         CMD_DEFSELECT,
         {1080},
         {{1270, "bg.zup"}, {1271, "p.zup"}, {1277, "-1"}},
         "選択アイテム3の画像ファイルを指定してください"},
        {runDefineDialogDialog, CMD_DEFDIALOG, {}, {{1273, ""}}, "ウィンドウレイヤーＩＤを指定してください。"},
        {runDefineDialogDialog, CMD_DEFDIALOG, {}, {}, "ウィンドウを表す、背景画像ファイルを指定してください。"},
        {runDefineDialogDialog, CMD_DEFDIALOG, {}, {{1274, "w.zup"}, {1275, ""}}, "ボタンレイヤーＩＤを指定して"},
        {runDefineDialogDialog, CMD_DEFDIALOG, {}, {{1274, "w.zup"}}, "ボタンＡ用選択アイテムを指定してください"},
        {runDefineDialogDialog, CMD_DEFDIALOG, {}, {{1274, "w.zup"}, {1277, "a.zup"}}, "ボタンＢ用選択アイテム"},
        {runDefineDialogDialog, CMD_DEFDIALOG, {}, {{1274, "w,1.zup"}, {1277, "a"}, {1278, "b"}}, "区切り文字"},
        // Both would be stored as -1, a button layer that is a plain area.
        {runDefineDialogDialog,
         CMD_DEFDIALOG,
         {1078},
         {{1274, "w.zup"}, {1277, "a"}, {1278, "b"}, {1276, ""}},
         "ボタンレイヤーを作成する画像ファイルを指定してください。"},
        {runDefineDialogDialog,
         CMD_DEFDIALOG,
         {1078},
         {{1274, "w.zup"}, {1277, "a"}, {1278, "b"}, {1276, "-1"}},
         "ボタンレイヤーを作成する画像ファイルを指定してください。"},
        {runUserDialogDialog, CMD_USERDIALOG, {1080}, {{1272, "-1"}}, "には、0 以上を指定して下さい。"},
        {runControlDialog, CMD_DEFCTRL, {}, {}, "コントロール用ベースファイルが指定されていません。"},
        {runControlDialog, CMD_DEFCTRL, {}, {{1270, "b.zup"}}, "コントロール用選択アイテムが指定されていません。"},
        {runControlDialog, CMD_DEFCTRL, {1614}, {{1270, "b.zup"}, {1271, "s.zup"}}, "プロパティ用背景画像が指定"},
        {runControlDialog,
         CMD_DEFCTRL,
         {1614, 1078},
         {{1270, "b"}, {1271, "s"}, {1272, "bg"}},
         "(DLT)が指定されていません"},
        {runControlDialog, CMD_DEFCTRL, {1614}, {{1270, "b"}, {1271, "s"}, {1272, "bg"}}, "プロパティ用前景画像が指定"},
        // The line reads the file -1 as none.
        {runControlDialog, CMD_DEFCTRL, {}, {{1270, "-1"}, {1271, "s"}}, "-1 は、ファイルなしと読まれるため"},
        {runControlDialog,
         CMD_DEFCTRL,
         {1596, 1078},
         {{1270, "b"}, {1271, "s"}, {1272, "bg"}, {1273, "-1"}, {1274, "fg"}, {1275, "i"}, {1276, "j"}, {1277, "k"}},
         "-1 は、ファイルなしと読まれるため"},
        {runControlNoticesDialog,
         CMD_DEFCTRL,
         {1080},
         {{1270, "n.zup"}, {1272, "-1"}},
         "-1 は、ファイルなしと読まれる"},
        // A row that is on without a picture would be stored as off.
        {runControlNoticesDialog, CMD_DEFCTRL, {1079}, {{1270, "n.zup"}}, "「クイックセーブ[1]」の表示画像ファイルを"},
        {runControlDialog,
         CMD_DEFCTRL,
         {1614},
         {{1270, "b"}, {1271, "s"}, {1272, "bg"}, {1274, "fg"}},
         "プロパティ用背景選択アイテム１が指定されていません。"},
        {runControl2Dialog, CMD_DEFCTRL2, {}, {}, "コントロール用ベースファイルが指定されていません。"},
        {runControl2Dialog, CMD_DEFCTRL2, {}, {{1270, "-1"}}, "-1 は、ファイルなしと読まれるため指定できません。"},
        {runControl2Dialog, CMD_DEFCTRL2, {1078}, {{1270, "b.zup"}, {1273, "-1"}}, "-1 は、ファイルなしと読まれる"},
        {runControl2Dialog, CMD_DEFCTRL2, {1084}, {{1270, "b.zup"}}, "ポップアップ用ファイル名が指定されていません。"},
        {runControl2Dialog, CMD_DEFCTRL2, {}, {{1270, "b.zup"}, {1167, "16"}}, "対象は0～15の値で指定して下さい。"},
        {runControl2Dialog, CMD_DEFCTRL2, {}, {{1270, "b.zup"}, {1167, "-1"}}, "対象は0～15の値で指定して下さい。"},
        {runControl2Dialog, CMD_DEFCTRL2, {1127}, {{1270, "b.zup"}, {1559, "a,b"}}, "区切り文字"},
        {runCgModeDialog, CMD_CGMODE, {}, {{1270, "none.txt"}}, "ＣＧモードグループ定義ファイルが存在しません。"},
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {1596}, {{1270, "a,b.zup"}}, "区切り文字"},
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {1092}, {{1278, "R1,R2"}}, "区切り文字"},
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {1092}, {{1278, "-1"}}, "「間接参照定義（式可）」が -1 と読めると"},
        // A plane's transparency is 0 to 16; left empty it would be 0.
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {}, {{1274, "17"}}, "「透明度(0-16)」の指定が正しくありません。"},
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {}, {{1274, "-1"}}, "「透明度(0-16)」の指定が正しくありません。"},
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {}, {{1274, ""}}, "「透明度(0-16)」を指定して下さい。"},
        // A colour is RRGGBB, and the ruby's may be a negative mark; any other text would open as another colour.
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {}, {{1273, "8x"}}, kColourRefusal},
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {1095}, {{1292, "-1"}}, kColourRefusal},
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {1085}, {{1281, "a\tb"}}, kColourRefusal},
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {1082}, {{1275, "9"}, {1277, "-1x"}}, kColourRefusal},
        {runMessageAreaDialog, CMD_DEFMESSAGEAREA, {1082, 1100}, {{1275, "9"}, {1298, "a;b"}}, kColourRefusal},
    };
    expectRefusals(view, cases);
}

TEST_F(InterfaceDialogs, MessageAreaStartsAsAPlaneAndDerivesTheTextArea) {
    const Line line = added(runMessageAreaDialog, CMD_DEFMESSAGEAREA, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1585));
        EXPECT_EQ(d.text(1273), "000000");
        EXPECT_EQ(d.text(1274), "8");
        EXPECT_EQ(d.text(1164), "12");
        d.type(1434, "2");
        d.type(1165, "8");
        d.click(1052);
        EXPECT_EQ(d.text(1741), "376");
        d.tick(1083);
        d.choose(1146, 2);
    });
    const Fields fields(line.text);
    EXPECT_EQ(fields.view(1), "12288");  // a balloon that keeps two
    EXPECT_EQ(joinFields(",", fields[7], fields[8], fields[9], fields[10]), "0,0,400,300");
    EXPECT_EQ(joinFields(",", fields[11], fields[12], fields[13], fields[14]), "12,8,376,284");
    EXPECT_EQ(line.text2, "ID:2, 塗り背景：000000, NO-NAME, 領域：0,0,400,300");
}

TEST_F(InterfaceDialogs, MessageAreaKeepsItsSocketsByIdAndItsStretch) {
    ScriptedBoxes boxes{IDNO};
    const Line line = added(runMessageAreaDialog, CMD_DEFMESSAGEAREA, [&](DrivenDialog& d) {
        d.type(1434, "0");
        d.tick(1093);
        const auto socket = [](const char* id, const char* picture) {
            return [=](DrivenDialog& entry) {
                entry.type(1445, id);
                entry.type(1270, "a;b.zup");
                EXPECT_TRUE(FCString(refusalOf(entry)).contains("区切り文字"));
                entry.type(1270, picture);
                entry.type(1743, "10");
                entry.type(1698, "40");
                entry.ok();
            };
        };
        d.click(1053, socket("3", "g\\sy\\p.zup"));
        d.click(1053, socket("4", "g\\sy\\q.zup"));
        d.click(1053, socket("3", "g\\sy\\r.zup"));
        d.choose(1489, 1);
        d.click(1055);
        EXPECT_EQ(boxes.lastText(), "PrintSocketID:4を削除してもよろしいですか？");
        d.tick(1094);
        d.click(1635, [](DrivenDialog& stretch) {
            EXPECT_EQ(refusalOf(stretch), "「左端を構成するファイル指定」を指定して下さい。");
            stretch.type(1270, "l.zup");
            stretch.type(1271, "c.zup");
            stretch.type(1272, "r.zup");
            stretch.ok();
        });
        EXPECT_EQ(d.text(1279), "1;0;0;0;0;l.zup;c.zup;r.zup");
    });
    const Fields fields(line.text);
    EXPECT_EQ(fields.view(35), "2");
    EXPECT_EQ(fields.view(36), "3;g\\sy\\r.zup;10;0;0;40;0;0;0;0$4;g\\sy\\q.zup;10;0;0;40;0;0;0;0");
    EXPECT_EQ(fields.view(37), "1;0;0;0;0;l.zup;c.zup;r.zup");
    EXPECT_TRUE(line.text2.contains("名伸張,") && line.text2.contains(", PS:2"));
}

TEST_F(InterfaceDialogs, MessageAreaKeepsSectionsWithoutRuby) {
    const FCString stored =
        FCString(
            "1,2,-1,16,,,,0,0,640,480,0,0,640,480,0,0,0,0,0,0,-1,-1,-1,8421504,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,0,-1,0,"
            "0xFFFFFFFF;0;0;0xFFFFFFFF;0;0,-1,0;0;0;0,") +
        kFont + "," + kFont;
    const Line line = edited(runMessageAreaDialog, Line(CMD_DEFMESSAGEAREA, 1, stored, "", 0, 9), [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1082));
        EXPECT_TRUE(d.isChecked(1086));
        EXPECT_EQ(d.text(1282), "808080");
        EXPECT_EQ(d.text(1283), "");
    });
    EXPECT_EQ(line.text, stored);
}

TEST_F(InterfaceDialogs, PrintSocketTakesBackOnlyWhatWasSent) {
    RecordedLaunches launches;
    const ToolWindow ruzed("ruzed", "position editor");
    driveCommandDialog(runMessageAreaDialog, {view, 0, CMD_DEFMESSAGEAREA}, [&](DrivenDialog& d) {
        d.tick(1093);
        d.click(1053, [](DrivenDialog& socket) {
            socket.click(1435);
            EXPECT_EQ(socket.text(1743), "");
            socket.click(1668);
            socket.click(1435);
            EXPECT_NE(socket.text(1743), "");
            socket.cancel();
        });
        d.cancel();
    });
}

TEST_F(InterfaceDialogs, StandardDialogTakesTheButtonsOfItsKind) {
    const Line line = added(runDefineDialogDialog, CMD_DEFDIALOG, [](DrivenDialog& d) {
        d.type(1274, "g\\sy\\w.zup");
        d.choose(1146, "ユーザー定義");
        EXPECT_EQ(d.text(1280), "10");
        d.choose(1146, "サウンドテスト解説");
        EXPECT_EQ(d.text(1270), "1");
        EXPECT_FALSE(d.isItemEnabled(1278));
        d.type(1277, "g\\sy\\a.zup");
        d.click(1607);
    });
    EXPECT_EQ(line.text, "6,131073,-1,-1,80,0,0,g\\sy\\w.zup,80,0,0,0,0,-1,10,0,0,g\\sy\\a.zup,11,0,0,-1,12,0,0,-1");
    EXPECT_EQ(line.text2, "サウンドテスト解説, DLGID:6 AUTO:1, LID:80, BG:g\\sy\\w.zup");
}

TEST_F(InterfaceDialogs, StandardDialogOfANegativeIdIsTheAuthorsOwnAndKeepsItsCountToTheButtons) {
    const Line stored(CMD_DEFDIALOG, -1, "-5,1,-1,-1,80,0,0,w.zup,80,0,0,0,0,-1,10,0,0,a.zup,11,0,0,-1,12,0,0,-1");
    opened(runDefineDialogDialog, stored, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1146), "ユーザー定義");
        d.type(1270, 4);
        d.type(1278, "b.zup");
        d.type(1279, "c.zup");
        EXPECT_EQ(refusalOf(d), "「ボタン数」には、0～3 を指定して下さい。");
    });
}

TEST_F(InterfaceDialogs, UserDialogTakesARegisterAndAPosition) {
    EXPECT_EQ(added(runUserDialogDialog, CMD_USERDIALOG, [](DrivenDialog&) {}).text, "0,-1,-12345,-12345,0,-1,1");
    const Line line = added(runUserDialogDialog, CMD_USERDIALOG, [](DrivenDialog& d) {
        d.type(1270, "12");
        d.tick(1078);
        d.type(1273, "0");
        d.tick(1079);
        d.type(1274, "0");
        d.type(1275, "0");
    });
    EXPECT_EQ(line.text, "12,0,0,0,0,-1,1");
    EXPECT_EQ(line.text2, "ID:12,R0");
}

TEST_F(InterfaceDialogs, ControlKindsDecideWhatIsWritten) {
    const Line line = added(runControlDialog, CMD_DEFCTRL, [](DrivenDialog& d) {
        d.click(1614);
        d.click(1615);
        EXPECT_FALSE(d.isItemEnabled(1279));
        for (const auto& [id, text] : {std::pair{1270, "b"},
                                       {1271, "s"},
                                       {1272, "bg"},
                                       {1274, "fg"},
                                       {1275, "i1"},
                                       {1276, "i2"},
                                       {1277, "i3"},
                                       {1278, "i4"}})
            d.type(id, text);
    });
    EXPECT_EQ(line.text, "0,7,b,0,0,s,0,0,bg,0,0,-1,fg,0,0,i1,0,0,i2,0,0,i3,0,0,i4,0,0,-1,0,0,-1,0,0,-1,0,0");
    EXPECT_EQ(line.text2, "LOG の設定");
}

TEST_F(InterfaceDialogs, ControlSoundsAndNoticesWriteTheirRows) {
    EXPECT_EQ(added(runControlSoundsDialog, CMD_DEFCTRL,
                    [](DrivenDialog& d) {
                        EXPECT_EQ(d.text(1081), "reserved");
                        EXPECT_FALSE(d.isItemEnabled(1081));
                        d.type(1270, "4");
                    })
                  .text2,
              "効果音設定：/4/0/*/*/*/*/*/*");
    const Line notices = added(runControlNoticesDialog, CMD_DEFCTRL, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1082), "reserved");
        EXPECT_FALSE(d.isItemEnabled(1082));
        d.type(1270, "n.zup");
        d.type(1743, "5");
    });
    EXPECT_EQ(notices.text, "3,n.zup,5,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0");
    EXPECT_EQ(notices.param, 3);
}

TEST_F(InterfaceDialogs, ControlNoticesOpenARowWithoutAPictureOff) {
    const Line stored(CMD_DEFCTRL, 3, "3,,10,20,q.zup,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0");
    const Line line = edited(runControlNoticesDialog, stored, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isChecked(1078));
        EXPECT_TRUE(d.isChecked(1079));
    });
    EXPECT_EQ(line.text, "3,-1,0,0,q.zup,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0");
}

TEST_F(InterfaceDialogs, ControlKeepsNumbersThatItsListsLack) {
    // The foreground keeps its place, -1, -1, without a picture.
    FCString stored =
        "0,-1,-1,b.zup,0,0,-1,0,0,7,-1,-1,-1.何もしない,0,0,0,0,*,-2,-1.何もしない,0,0,0,0,*,-2,-2,-12345,"
        "-12345,-1,0,-1,-1,0,0,-1,-1,-1,-1,999,-1,0,0,x.zup,1,2,28,5,*";
    for (int row = 1; row < 7; ++row)
        stored += ",-1,-1,0,0,-1,-1,*";
    const Line line = edited(runControl2Dialog, Line(CMD_DEFCTRL2, -1, stored, "", 0, 5), [](DrivenDialog&) {});
    EXPECT_EQ(line.text, stored);
    FCString allKeys = "1,263,1,999,1,2";
    for (int row = 2; row < 16; ++row)
        allKeys += ",-1,-1,1";
    EXPECT_EQ(edited(runDefineKeysDialog, Line(CMD_DEFKEY, -1, allKeys), [](DrivenDialog&) {}).text, allKeys);
}

TEST_F(InterfaceDialogs, ControlCallsABlockOfAnotherScene) {
    ScriptedBoxes boxes;
    editor.addScene("Library", {Line(CMD_FUNC, 9, "9,1", "表示,共通", 0, 1)});
    const Line line = added(runControl2Dialog, CMD_DEFCTRL2, [](DrivenDialog& d) {
        d.type(1270, "b.zup");
        d.tick(1089);
        const auto chooseNode = [](DrivenDialog& picker) {
            picker.type(1270, "Lib");
            picker.ok();
        };
        driveDialogs([&] { d.click(1631); }, {chooseNode, pressOk});
        EXPECT_EQ(d.text(1030), "CALL.9");
        EXPECT_EQ(d.text(1032), "0,0,0,0,*");
    });
    EXPECT_TRUE(Fields(line.text).text(19) == "1000009.CALL") << line.text.c_str();
    EXPECT_EQ(line.text2, "ID:0, ActL:-1.何もしない, ActR:CALL.9, PROP:0");
}

TEST_F(InterfaceDialogs, PointsGoToThePositionToolWithThePictureThatIsPlacedThere) {
    RecordedLaunches launches;
    std::optional<ToolWindow> ruzed;
    launches.program = [&](const auto&) { return ruzed.emplace("ruzed", "position editor"), 0; };
    editor.folder.write("game\\g\\sy\\bg.zup", "");
    const auto noPicture = testing::Not(testing::HasSubstr(".zup"));
    const auto sent = [&](DrivenDialog& d, int button) {
        d.click(button);
        for (MSG message; ruzed && PeekMessageA(&message, ruzed->handle, 0, 0, PM_REMOVE);)
            DispatchMessageA(&message);
        return ruzed && !ruzed->told.empty() ? ruzed->told.back() : std::string();
    };
    driveCommandDialog(runControlDialog, {view, 0, CMD_DEFCTRL}, [&](DrivenDialog& d) {
        d.click(1596);
        d.type(1272, "g\\sy\\bg.zup");
        d.type(1748, "5");
        d.type(1760, "6");
        EXPECT_THAT(sent(d, 1670),
                    testing::AllOf(testing::StartsWith("5,6,48,48,"), testing::HasSubstr("\\game\\g\\sy\\bg.zup,")));
        d.type(1270, "g\\sy\\none.zup");
        EXPECT_THAT(sent(d, 1668), testing::AllOf(testing::StartsWith("0,0,48,48,"), noPicture));
        d.cancel();
    });
    driveCommandDialog(runUserDialogDialog, {view, 0, CMD_USERDIALOG}, [&](DrivenDialog& d) {
        d.tick(1079);
        d.type(1274, "7");
        d.type(1275, "8");
        EXPECT_THAT(sent(d, 1646), testing::AllOf(testing::StartsWith("7,8,48,48,"), noPicture));
        d.cancel();
    });
}

TEST_F(InterfaceDialogs, ShortcutCallsABlockAndWarnsOfF10) {
    const Line line = added(runDefineKeyDialog, CMD_DEFKEY1, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1270));
        d.choose(1013, "1.CALL");
        EXPECT_TRUE(FCString(d.multilineText(kHintItem)).contains("サブルーチンCALL"));
        d.type(1270, "7");
        d.choose(1172, "14.F10");
        EXPECT_TRUE(FCString(d.multilineText(kHintItem)).contains("F10キーはwindowsが利用しています。"));
        d.type(1275, "a,b");
    });
    EXPECT_EQ(line.text, "14,1000007,1,0,0,0,0,a;b");
    EXPECT_EQ(line.text2, "KEY:F10 CALL:7");

    // A block beyond the numbers is refused, not saturated.
    driveCommandDialog(runDefineKeyDialog, {view, view.document().rowCount() - 1, CMD_DEFKEY1}, [](DrivenDialog& d) {
        d.choose(1013, "1.CALL");
        d.type(1270, "99999999999");
        EXPECT_TRUE(FCString(refusalOf(d)).startsWith("「CALL」の指定が正しくありません。"));
    });
}

TEST_F(InterfaceDialogs, CgModeEnablesWhatEachModeTakes) {
    const Line line = added(runCgModeDialog, CMD_CGMODE, [](DrivenDialog& d) {
        d.click(1611);
        EXPECT_FALSE(d.isItemEnabled(1270));
        d.click(1613);
        EXPECT_TRUE(d.isItemEnabled(1271));
        EXPECT_FALSE(d.isItemEnabled(1625));
        d.type(1270, "0");
        d.type(1271, "10;20;30;40");
    });
    EXPECT_EQ(line.text, "5,0,10;20;30;40,0");
    EXPECT_EQ(line.text2, "各種設定 ヘルプ位置設定");
}

TEST_F(InterfaceDialogs, CgModeLooksForItsTablesUnderTheProject) {
    editor.define("cg.group.txt", "");
    editor.define("cg.tn.txt", "");
    const FCString folder = "ide\\config\\";
    driveCommandDialog(runCgModeDialog, {view, 0, CMD_CGMODE}, [&](DrivenDialog& d) {
        d.type(1270, folder + "cg.group.txt");
        d.type(1271, folder + "cg.tn.txt");
        d.type(1272, folder + "cg.layout.txt");
        EXPECT_TRUE(FCString(refusalOf(d)).contains("ＣＧモードレイアウト定義ファイルが存在しません。"));
    });
}

}  // namespace

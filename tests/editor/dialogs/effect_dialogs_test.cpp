/*
 * Drives the dialogs for fire, fireflies, fireworks and evaporation with scripts and compares the
 * lines they write: the text, the summary and, where it matters, the e-line flag or the parameter.
 * Many tests hand a stored line, or one that a dialog has just written, to the same dialog again,
 * so that writing and reading are held against each other. Commas part the fields of a line,
 * semicolons the fields of a definition within it, and # the fields of a chip within that. Runners
 * are passed about as values, and the starts and ends share one table that finds the form for a
 * command.
 */
#include "editor/dialogs/effect/particle_dialogs.h"
#include "editor/dialogs/effect/particle_forms.h"

#include <gtest/gtest.h>

#include "editor/widgets/dialog_fields.h"
#include "lib/core/ui/file_dialog.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using Line = UxQuilletEditData;

// The radio button of the first e-line. Dialogs that refuse without an e-line need it clicked
// before OK can succeed.
constexpr int kEL1 = kELineRadios[0];

class EffectDialogs : public CommandDialogTest {};

/// The form that edits each start and end.
CommandDialogRunner startEndForm(CommandType kind) {
    // Built once, at the first call, and searched from the front; eight entries need no faster
    // lookup.
    static const std::pair<CommandType, CommandDialogRunner> forms[] = {
        {CMD_EXECFIRE, runDialog<ExecFireDialog>},
        {CMD_EXITFIRE, runDialog<ExitFireDialog>},
        {CMD_EXECFIREFLY, runDialog<ExecFireflyDialog>},
        {CMD_EXITFIREFLY, runDialog<ExitFireflyDialog>},
        {CMD_EXECFIREWORKS, runDialog<ExecFireworksDialog>},
        {CMD_EXITFIREWORKS, runDialog<ExitFireworksDialog>},
        {CMD_EXECEVAPORATION, runDialog<ExecEvaporationDialog>},
        {CMD_EXITEVAPORATION, runDialog<ExitEvaporationDialog>},
    };
    // The entry found is used directly, so the kind must be one of those in the table.
    return std::ranges::find(forms, kind, &std::pair<CommandType, CommandDialogRunner>::first)->second;
}

TEST_F(EffectDialogs, RefuseWhatIsMissingAndKeepWhatWasTyped) {
    // Each case gives the runner, the command, the controls to switch on, the texts to type and
    // the refusal. The fireworks cases show the order of the checks: with only a layer the area is
    // asked for, with the area the layer, and with both the e-line. A case for a later check must
    // therefore satisfy the earlier ones.
    const RefusedInput cases[] = {
        {runInitFireDialog,
         CMD_INITFIRE,
         {},
         {{1539, ""}, {1272, "90"}},
         "オブジェクトＩＤ（０－１）を指定してください"},
        {runInitFireDialog, CMD_INITFIRE, {}, {{1272, "90"}}, "最低でもひとつのlayerIDを指定する必要があります"},
        {runInitFireDialog, CMD_INITFIRE, {}, {{1271, "600"}}, "e-line を設定してください。"},
        {runCtrlFireDialog, CMD_CTRLFIRE, {}, {{1539, ""}}, "objectIDを指定してください"},
        {runCtrlFireDialog, CMD_CTRLFIRE, {}, {{1539, "1"}}, "layerIDを指定してください"},
        {runInitFireflyDialog, CMD_INITFIREFLY, {}, {}, "e-line を設定してください。"},
        {runPrepareFireflyDialog,
         CMD_PREPAREFIREFLY,
         {},
         {{1278, "4"}},
         "有効なパターン定義画像ファイルを指定して下さい。"},
        {runPrepareFireflyDialog,
         CMD_PREPAREFIREFLY,
         {},
         {{1276, "fly.zup"}},
         "パターン定義画像ファイルに含まれるパターン数を指定して下さい。"},
        {runPrepareFireflyDialog, CMD_PREPAREFIREFLY, {}, {{1276, "a,b.zup"}, {1278, "4"}}, "区切り文字"},
        {runPrepareFireflyDialog,
         CMD_PREPAREFIREFLY,
         {1080},
         {{1276, "fly.zup"}, {1278, "4"}, {1478, "5"}, {1479, "5"}},
         "範囲の終わりが、始まりと同じレイヤーです。"},
        {runPrepareFireflyDialog,
         CMD_PREPAREFIREFLY,
         {},
         {{1276, "fly.zup"}, {1278, "4"}, {1277, "0,1"}},
         "区切り文字"},
        {runPrepareFireflyDialog, CMD_PREPAREFIREFLY, {}, {{1276, "fly.zup"}, {1278, "4"}, {1277, "0.1\r\n2"}}, "改行"},
        {runCtrlFireDialog, CMD_CTRLFIRE, {1081, 1615}, {{1282, "600"}, {1285, "a,b.act"}}, "区切り文字"},
        {runCtrlFireDialog,
         CMD_CTRLFIRE,
         {1081, 1612},
         {{1282, "600"}},
         "パレットの元になるファイル名を入力してください"},
        {runInitFireworksDialog, CMD_INITFIREWORKS, {}, {{1478, "600"}}, "表示領域を指定して下さい。"},
        {runInitFireworksDialog,
         CMD_INITFIREWORKS,
         {},
         {{1272, "0"}, {1273, "0"}, {1274, "640"}, {1275, "480"}},
         "利用開始レイヤーIDを指定して下さい。"},
        {runInitFireworksDialog,
         CMD_INITFIREWORKS,
         {},
         {{1272, "0"}, {1273, "0"}, {1274, "640"}, {1275, "480"}, {1478, "600"}},
         "e-line指定を行って下さい。"},
        // A ticked sound of -1 would read back as undefined.
        {runInitFireworksDialog,
         CMD_INITFIREWORKS,
         {kEL1, 1079},
         {{1272, "0"}, {1273, "0"}, {1274, "640"}, {1275, "480"}, {1478, "600"}, {1281, "-1"}},
         "効果音定義1が負の数です。"},
        // A ticked sequence left empty would be written as undefined.
        {runInitFireworksDialog,
         CMD_INITFIREWORKS,
         {kEL1, 1094},
         {{1272, "0"}, {1273, "0"}, {1274, "640"}, {1275, "480"}, {1478, "600"}},
         "シーケンス定義0を入力して下さい。"},
        {runPrepareEvaporationDialog, CMD_PREPAREEVAPORATION, {}, {{1539, ""}}, "objectIDを設定してください"},
        {runPrepareEvaporationDialog, CMD_PREPAREEVAPORATION, {}, {{1271, "8"}}, "パターンファイルを指定して下さい。"},
        {runPrepareEvaporationDialog, CMD_PREPAREEVAPORATION, {}, {{1270, "drop.zup"}}, "パターン数を指定して下さい。"},
        {runPrepareEvaporationDialog,
         CMD_PREPAREEVAPORATION,
         {},
         {{1270, "drop.zup"}, {1271, "8"}},
         "最低ひとつはアイテムを設定しなければなりません。"},
        {runDialog<ExecFireDialog>, CMD_EXECFIRE, {}, {{1539, ""}}, "objectIDを設定してください"},
        {runDialog<ExitEvaporationDialog>,
         CMD_EXITEVAPORATION,
         {},
         {{1539, ""}, {1270, "300"}},
         "objectIDを設定してください"},
    };
    expectRefusals(view, cases);
}

TEST_F(EffectDialogs, AFireUsesItsCheckedSetsAndAnAdditiveSetDrawsNoMask) {
    const Line line = added(runInitFireDialog, CMD_INITFIRE, [](DrivenDialog& d) {
        d.type(1271, "600");
        d.type(1229, "640");
        d.type(1272, "120");
        // The additive attribute makes the mask box unavailable, since such a set draws no mask.
        d.click(1587);  // 加算合成
        EXPECT_FALSE(d.isItemEnabled(1080));
        EXPECT_FALSE(d.isItemEnabled(1276)) << "set 2 is off";
        // The hint about the layer's width comes while the number is typed, without OK. The value
        // then goes down to 40, which is what the line holds.
        d.type(1273, "200");
        EXPECT_EQ(d.text(kHintItem), "レイヤー600の幅は、800以上に設定してください");
        d.type(1273, "40");
        d.click(kEL1);
    });
    // After the object id come three sets of ten fields each, a set beginning with its layer. The
    // first is 600,0,0,640,0,1,120,40,4,4, with 1 for the additive attribute. The two that are off
    // begin with -2 and carry default numbers.
    EXPECT_EQ(line.text, "0,600,0,0,640,0,1,120,40,4,4,-2,0,0,0,0,0,120,40,4,4,-2,0,0,0,0,0,120,40,4,4");
    EXPECT_EQ(line.text2, "oid：0, lid：600, time：120, num：40");
    // The e-line is kept in the flags and not in the text: 8 is the first one, and a line with 9
    // further below opens with the second.
    EXPECT_EQ(line.flags, 8u);

    const Line second = edited(runInitFireDialog, line, [](DrivenDialog& d) {
        d.tick(1078);
        // Layer 0 is a real layer, so this set counts as on. A set is off only when its layer is
        // negative.
        d.type(1276, "0");
        d.click(1591);  // RankMask
        // The mask output adds 256 to the attribute: RankMask is 2, so the set is written with
        // 258.
        d.tick(1081);
        d.click(kEL1);
    });
    // A set switched on later starts empty, and what is left empty is 0.
    EXPECT_EQ(second.text, "0,600,0,0,640,0,1,120,40,4,4,0,0,0,0,0,258,0,0,0,0,-2,0,0,0,0,0,120,40,4,4");

    // An attribute beyond the four checks no radio, not even the mask box, and OK stores it as ordinary.
    const Line odd =
        edited(runInitFireDialog, Line(CMD_INITFIRE, -1, "0,600,0,0,640,100,4,120,40,4,4", "", 8), [](DrivenDialog& d) {
            for (const int id : {1586, 1587, 1588, 1595, 1080})
                EXPECT_FALSE(d.isChecked(id)) << id;
            EXPECT_TRUE(d.isChecked(kEL1)) << "the line's own e-line";
        });
    // The unknown attribute 4 becomes 0. The two sets missing from the short line are filled in as
    // sets that are off.
    EXPECT_EQ(odd.text, "0,600,0,0,640,100,0,120,40,4,4,-2,0,0,0,0,0,120,40,4,4,-2,0,0,0,0,0,120,40,4,4");
}

TEST_F(EffectDialogs, AFireLineConfirmedUnchangedKeepsEverySet) {
    const char* const stored[] = {
        // "maskのみ" with the mask output: the box greys only when an attribute is chosen.
        "0,600,0,0,640,100,259,120,40,4,4,-2,0,0,0,0,0,120,40,4,4,-2,0,0,0,0,0,120,40,4,4",
        // Sets that are off, with what the author once typed into them.
        "1,600,0,0,640,100,0,120,40,4,4,-5,1,2,3,4,2,90,30,2,2,-1,0,0,0,0,3,60,20,8,8",
    };
    // The script does nothing, so what is compared is plain reading and writing. In the second
    // line the layers -5 and -1 must stay as they are and not turn into the usual -2, and the
    // numbers after them must not be reset.
    for (const char* text : stored)
        EXPECT_EQ(edited(runInitFireDialog, Line(CMD_INITFIRE, -1, text, "", 8), [](DrivenDialog&) {}).text, text);
}

TEST_F(EffectDialogs, AFireWritesTheSetsThatAreOnAsTyped) {
    const Line line = edited(
        runInitFireDialog,
        Line(CMD_INITFIRE, -1, "0,600,0,0,640,100,259,120,40,4,4,700,0,0,640,100,0,120,40,4,4,-2,0,0,0,0,0,120,40,4,4",
             "", 8),
        [](DrivenDialog& d) {
            EXPECT_TRUE(d.isItemEnabled(1080));
            // Choosing the attribute that is already set still counts as a choice. It greys the
            // mask box and drops the mask output, so 259 is written as 3, that is 259 - 256.
            d.click(1595);  // maskのみ, chosen again
            EXPECT_FALSE(d.isItemEnabled(1080));
            // The second set, on with layer 700, is switched off and loses what it held: it is
            // written as -2 with default numbers. The third is switched on instead.
            d.tick(1078, false);
            d.tick(1079);
            // A layer below 0 would be read back as a set that is off: the first set and a checked one refuse it.
            for (const int layer : {1271, 1281}) {
                d.type(layer, "-1");
                EXPECT_EQ(refusalOf(d),
                          "「layerID」には、0 以上を指定して下さい。\n炎を描画するレイヤーID(0～)を指定します。");
                // The refusal also moves the focus to the field at fault, which matters here
                // because both layer fields give the same message.
                EXPECT_EQ(GetFocus(), d.item(layer));
                // The lowest layer that is accepted, so that the next round meets only the refusal
                // of its own field.
                d.type(layer, "0");
            }
            d.type(1281, "610");
        });
    // The first set and a checked one are written with their values as typed, a set switched off unused.
    EXPECT_EQ(line.text, "0,0,0,0,640,100,3,120,40,4,4,-2,0,0,0,0,0,120,40,4,4,610,0,0,0,0,0,0,0,0,0");
    // The summary lists the sets that are on, here the first and the third, and shows the values
    // left empty as 0.
    EXPECT_EQ(line.text2, "oid：0, lid：0, time：120, num：40, lid：610, time：0, num：0");
}

TEST_F(EffectDialogs, AnELineHeldAtTheRowCannotBeChosenAgain) {
    const Line fire(CMD_INITFIRE, -1, "0,600,0,0,640,100,0,120,40,4,4,-2,0,0,0,0,0,120,40,4,4,-2,0,0,0,0,0,120,40,4,4",
                    "", 8);
    // The fire takes the first e-line in row 0, and the new line is added in row 1 below it.
    TestSceneView scene(editor, {fire, Line()});
    driveCommandDialog(runInitFireDialog, {scene, 1, CMD_INITFIRE}, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(kEL1)) << "held by the fire above";
        EXPECT_TRUE(d.isItemEnabled(kELineRadios[1])) << "EL2";
        d.cancel();
    });
    // The fire's own line keeps its e-line.
    driveCommandDialog(runInitFireDialog, CommandEditParam::forRow(scene, 0), [](DrivenDialog& d) {
        EXPECT_TRUE(d.isItemEnabled(kEL1));
        EXPECT_TRUE(d.isChecked(kEL1));
        d.cancel();
    });
}

TEST_F(EffectDialogs, AFireIsControlledByTheCheckedPartsOnly) {
    // With a layer alone the third field, which tells the checked parts, is 0. The palette fields
    // hold -1,-1 for no palette.
    EXPECT_EQ(added(runCtrlFireDialog, CMD_CTRLFIRE, [](DrivenDialog& d) { d.type(1282, "600"); }).text,
              "0,600,0,0,120,0,0,0,0,0,0,0,0,0,0,-1,-1,0,0");

    const Line preset = added(runCtrlFireDialog, CMD_CTRLFIRE, [](DrivenDialog& d) {
        d.type(1282, "600");
        d.tick(1081);
        d.click(1614);
        // The number of a preset is read as hexadecimal: 12 is stored as 18, and on reopening it
        // shows as 012, filled up to three digits.
        d.type(1288, "12");
    });
    // The checked palette adds 8 to the third field, and -2 before the 18 marks a preset.
    EXPECT_EQ(preset.text, "0,600,8,0,120,0,0,0,0,0,0,0,0,0,0,-2,18,0,0");
    edited(runCtrlFireDialog, preset, [](DrivenDialog& d) { EXPECT_EQ(d.text(1288), "012"); });

    driveCommandDialog(runCtrlFireDialog, {view, 0, CMD_CTRLFIRE}, [](DrivenDialog& d) {
        d.type(1282, "600");
        d.tick(1081);
        EXPECT_EQ(refusalOf(d), "パレットの設定方法を選択してください");
        d.click(1613);
        d.slide(1704, 64);
        // The start was slid to 64 as well. A gradient from a place to that same place is refused,
        // so the start has to lie truly before the end.
        d.type(1287, "64");
        EXPECT_EQ(refusalOf(d), "カラーのスタート位置は、終了位置よりも手前になければなりません");
    });
    const Line gradient = added(runCtrlFireDialog, CMD_CTRLFIRE, [](DrivenDialog& d) {
        d.type(1282, "600");
        d.tick(1080);
        d.click(1611);
        d.type(1276, "4");
        d.tick(1081);
        d.click(1613);
        d.type(1283, "FF0000");
        d.type(1284, "FFFF00");
        // The sliders and their number fields are two views of one value: 1705 moved to 240
        // appears in 1287.
        d.slide(1704, 16);
        d.slide(1705, 240);
        EXPECT_EQ(d.text(1287), "240");
    });
    // Both parts are checked, so the third field is 4 + 8 = 12. The colours are stored with red in
    // the lowest byte, unlike the order in which they are typed: FF0000 becomes 255 and FFFF00
    // becomes 255 + 255 × 256 = 65535. The places 16 and 240 come last.
    EXPECT_EQ(gradient.text, "0,600,12,0,120,1,0,0,0,0,4,0,0,0,0,255,65535,16,240");
    EXPECT_EQ(gradient.text2, "OID：0, LID：600, mode：1, パレット定義");
}

TEST_F(EffectDialogs, FirefliesTakeTheirAreaAndAnOrderedRangeOfLayers) {
    const Line init = added(runInitFireflyDialog, CMD_INITFIREFLY, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(1236));
        // The ticked box takes the whole view as the area and greys the coordinates, so it has to
        // go off before they can be typed.
        d.tick(1078, false);
        d.type(1236, "10");
        d.type(1253, "20");
        d.type(1229, "300");
        d.type(1190, "0");
        d.click(kEL1);
    });
    // The height typed as 0 is written as -1, and the summary shows it as -1 too.
    EXPECT_EQ(init.text, "0,10,20,300,-1");
    EXPECT_EQ(init.text2, "oid：0 有効領域:10,20(300x-1)");
    // No box is stored in the line. It opens ticked because the area 0,0,800,600 equals the view.
    opened(runInitFireflyDialog, Line(CMD_INITFIREFLY, -1, "1,0,0,800,600", "", 9), [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1078)) << "the view is 800 by 600";
        EXPECT_TRUE(d.isChecked(1596)) << "e-line 2, the line's own";
    });

    const Line kind = added(runPrepareFireflyDialog, CMD_PREPAREFIREFLY, [](DrivenDialog& d) {
        // The range is typed backwards, 305 to 300, and written in order as 300,305.
        d.type(1478, "305");
        d.tick(1080);
        d.type(1479, "300");
        d.type(1276, "g\\fly.zup");
        d.type(1278, "4");
    });
    EXPECT_EQ(kind.text, "0,0,300,305,1,g\\fly.zup,4,-1,120,8,-12345,-12345,16,0,0");
    EXPECT_EQ(kind.text2, "OID：0 LID:300～305 fname:g\\fly.zup");
    opened(runPrepareFireflyDialog, Line(CMD_PREPAREFIREFLY, -1, "0,0,3,3,0,a.zup,2,-1,120,8,-12345,5,8,0,0"),
           [](DrivenDialog& d) {
               EXPECT_TRUE(d.isChecked(1078));
               // First and last layer are both 3, which reads as a single layer with the range box
               // off. This matches the refusal of a range that ends on the layer where it starts.
               EXPECT_FALSE(d.isChecked(1080));
               EXPECT_EQ(d.selectedComboText(1417), "8.50%");
           });
}

TEST_F(EffectDialogs, FireworksTakeADefinitionWithAChipAndKeepItInAFile) {
    TempFolder folder;
    const Line line = added(runInitFireworksDialog, CMD_INITFIREWORKS, [&](DrivenDialog& d) {
        // The area and the first layer come first, as the dialog refuses to finish without them.
        for (const auto& [id, value] : {std::pair{1272, 0}, {1273, 0}, {1274, 640}, {1275, 480}, {1478, 600}})
            d.type(id, value);
        d.type(1278, "300");
        d.tick(1088);  // definition row 2
        // Three dialogs are open at the deepest point: the fireworks, the definition and its chip.
        // Each inner OK hands its text to the row of the dialog that opened it, so they must close
        // from the inside out.
        d.click(1628, [](DrivenDialog& definition) {
            EXPECT_EQ(definition.text(1270), "2");
            definition.tick(1080);  // chip row 1
            definition.click(1646, [](DrivenDialog& chip) {
                EXPECT_EQ(refusalOf(chip), "定義開始chipIDとchip数を指定して下さい。");
                chip.type(1270, "0");
                chip.type(1271, "200");
                chip.click(1616);
                chip.type(1280, "3");
                chip.click(1587);
                chip.ok();
            });
            definition.type(1272, "300");
            definition.ok();
        });
        // The definition carries its row number 2 in front. The chip was put in chip row 1, so an
        // empty -1 for row 0 stands before it.
        EXPECT_EQ(d.text(1291),
                  "2;0;-1;300;-12345;-12345;0;0;-1;0#200#0#25#10#1#0#0#0#30#0#360#16778496#3;-1;-1;-1;-1;"
                  "-1;-1;-1;-1;-1;-1");
        {
            // The block bounds the life of the chosen file, so that saving and loading are each
            // given their own path.
            ChosenFile saved(folder.path("a.fireworks.txt"));
            d.click(1688);
        }
        // The copy gets a line break at its end, as a text editor might add one. It must not reach
        // the line, where the definition is one field among others.
        folder.write("b.fireworks.txt", folder.read("a.fireworks.txt") + "\r\n");
        d.tick(1093);
        {
            ChosenFile loaded(folder.path("b.fireworks.txt"));
            d.click(1502);
        }
        EXPECT_EQ(d.text(1296), d.text(1291)) << "the final line break is dropped";
        d.click(kEL1);
    });
    // The definition stands in row 2 and again in row 7, where it was loaded. The loaded copy
    // still begins with 2, as loading does not renumber it.
    EXPECT_EQ(line.text,
              "0,600,1,1,0,0,0,640,480,0,0,300,480,-1;-1;-1;-1;-1;-1;-1;-1,0;-1;-1;-1;-1;-1;-1;-1;-1,-1,-1,"
              "2;0;-1;300;-12345;-12345;0;0;-1;0#200#0#25#10#1#0#0#0#30#0#360#16778496#3;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1,"
              "-1,-1,-1,-1,2;0;-1;300;-12345;-12345;0;0;-1;0#200#0#25#10#1#0#0#0#30#0#360#16778496#3;-1;-1;-1;-1;-1;-1;"
              "-1;-1;-1;-1");
    EXPECT_EQ(line.text2, "OID:0, 花火数:1");
}

TEST_F(EffectDialogs, EvaporationItemsAreEditedRenumberedAndShareTheFirstArea) {
    const char* first = "0;0;600;-1;-1;-2;16;1;0;0.1.2;100;0;500;1000;500;2000;300;10;20;300;200;0;0;0;0";
    ScriptedBoxes boxes{IDYES, IDYES};
    const Line line = added(runPrepareEvaporationDialog, CMD_PREPAREEVAPORATION, [&](DrivenDialog& d) {
        d.type(1270, "g\\ev\\drop.zup");
        d.type(1271, "8");
        // The button works from item 0, so it gives only a hint as long as that item is undefined.
        d.click(1052);
        EXPECT_EQ(d.text(kHintItem), "itemID:0のオブジェクトを定義しなければ利用できません。");
        d.type(1272, first);
        d.tick(1084);  // row 5
        d.click(1650, [](DrivenDialog& item) {
            EXPECT_EQ(item.text(1270), "5");
            EXPECT_EQ(item.cbCurSel(1146), 0);
            // This mode needs a sequence, and the item's dialog refuses until one is typed.
            item.choose(1146, 2);
            EXPECT_EQ(refusalOf(item), "指定されたモードにはシーケンス設定が必要です。");
            item.type(1277, "0.1");
            item.ok();
        });
        // Each of these two buttons asks first, which is why two answers of Yes are scripted and
        // two boxes are counted at the end.
        d.click(1052);
        d.click(1053);
        d.click(kEL1);
    });
    // Item 5 ends up with layer 605, that is the 600 of item 0 plus its own number, and with the
    // area 10;20;300;200 of item 0. The rows that were never ticked stay -1.
    EXPECT_EQ(line.text, std::string("0,2,0,g\\ev\\drop.zup,8,") + first +
                             ",-1,-1,-1,-1,5;0;605;0;0;0;0;2;0;0.1;0;0;0;0;0;0;0;10;20;300;200;0;0;0;0,-1,-1,-1,-1,-1,"
                             "-1");
    EXPECT_EQ(line.text2, "OID：0 PTN8 g\\ev\\drop.zup");
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(EffectDialogs, AnEvaporationKeepsOnOkWhatItsLineMeans) {
    constexpr int kSeedsRandom = 1078;
    constexpr int kAdditive = 1079;
    const std::string times = ";100;0;500;1000;500;2000;300;0;0;640;480;100;100;50;50";
    const std::string rest = ",-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
    // The options tell by their bit 0 alone; a row that lacks fields reads them as 0, as the game does. The item's
    // dialog writes a simple item's sequence as -1.
    const struct {
        const char* options;
        std::string item;
        bool seedsRandom;
        bool additive;
        std::string written;
    } cases[] = {
        {"2", "0;2;600;-1;-1;-2;16;1;0;0.1.2" + times, false, false, "0;2;600;-1;-1;-2;16;1;0;0.1.2" + times},
        {"3", "0;3;600;-1;-1;-2;16;1;0;0.1.2" + times, true, true, "0;3;600;-1;-1;-2;16;1;0;0.1.2" + times},
        {"1", "0;1;600", true, true, "0;1;600;0;0;0;0;0;0;-1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0"},
    };
    for (const auto& c : cases) {
        const std::string stored = std::string("0,1,") + c.options + ",g\\ev\\drop.png,8," + c.item + rest;
        SCOPED_TRACE(stored);
        const Line line = edited(runPrepareEvaporationDialog, Line(CMD_PREPAREEVAPORATION, -1, stored.c_str(), "", 8),
                                 [&](DrivenDialog& d) {
                                     EXPECT_EQ(d.isChecked(kSeedsRandom), c.seedsRandom);
                                     // The item is opened and confirmed although nothing changes,
                                     // because that is the step that rewrites the row.
                                     d.click(1636, [&](DrivenDialog& item) {
                                         EXPECT_EQ(item.isChecked(kAdditive), c.additive);
                                         item.ok();
                                     });
                                 });
        // The options come back exactly as stored. Only the item differs, where its dialog
        // replaced the sequence or filled in fields.
        EXPECT_EQ(line.text, std::string("0,1,") + c.options + ",g\\ev\\drop.png,8," + c.written + rest);
    }
}

TEST_F(EffectDialogs, StartsAndEndsNameTheirObjectAndTheFateOfItsLayers) {
    const struct {
        CommandType kind;
        std::function<void(DrivenDialog&)> script;
        const char* text;
        const char* summary;
        // Ending a fire is the command here that sets the parameter, to the time of its fade: 0
        // for a cut, -1 when the layers are kept. An evaporation that fades for 500 ms still has
        // -1, its time being in the text alone.
        int param;
    } cases[] = {
        {CMD_EXECFIRE, [](DrivenDialog& d) { d.type(1539, "3"); }, "3", "OID：3", -1},
        {CMD_EXITFIRE,
         [](DrivenDialog& d) {
             d.tick(1078);
             d.type(1271, "0");
         },
         "0,0", "OID：0,使用レイヤーを破棄する:C/O", 0},
        {CMD_EXITFIRE, [](DrivenDialog&) {}, "0,-1", "OID：0,使用レイヤーを破棄しない", -1},
        {CMD_EXECFIREFLY, [](DrivenDialog& d) { d.choose(1539, 1); }, "1", "OID：1", -1},
        {CMD_EXITFIREFLY, [](DrivenDialog&) {}, "0", "OID：0", -1},
        {CMD_EXECFIREWORKS,
         [](DrivenDialog& d) {
             EXPECT_TRUE(d.isChecked(1078));
             EXPECT_EQ(d.text(kHintItem), "常に非同期実行になります。");
         },
         "0,1", "OID：0", -1},
        {CMD_EXITFIREWORKS, [](DrivenDialog&) {}, "0,2", "OID：0 強制終了 レイヤーを破棄", -1},
        {CMD_EXECEVAPORATION, [](DrivenDialog&) {}, "0,1", "OID：0 非同期", -1},
        {CMD_EXITEVAPORATION,
         [](DrivenDialog& d) {
             // A time of 0 is summarised as a cut, C/O, and any ticked natural end turns the 2 of
             // a forced end into 3. Left alone, the dialog writes 2 and 500.
             d.type(1270, "0");
             d.tick(1078);
         },
         "0,3,0", "OID：0 C/O 自然終了 レイヤーを破棄", -1},
        {CMD_EXITEVAPORATION, [](DrivenDialog& d) { d.type(1539, "4"); }, "4,2,500",
         "OID：4 F/O:500ms 強制終了 レイヤーを破棄", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(commandName(c.kind));
        const Line line = added(startEndForm(c.kind), c.kind, c.script);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.text2, c.summary);
        EXPECT_EQ(line.param, c.param);
    }
}

// The family's differences are data of one dialog, and a stored line must meet the same controls as before.
TEST_F(EffectDialogs, StartsAndEndsReopenTheirLinesAsStored) {
    // Puts the stored line alone into a scene of its own and opens it at row 0, with the form
    // chosen by the line's own type. The result is empty when the script cancels.
    const auto reopened = [this](const Line& stored, const DialogScript& script) {
        TestSceneView lines(editor, {stored});
        return driveCommandDialog(startEndForm(stored.type), CommandEditParam::forRow(lines, 0), script);
    };
    // The fade of 300 ms stands in the parameter as well as in the text, as the dialog itself
    // would write it.
    const Line fadingFire(CMD_EXITFIRE, 300, "1,300", "OID：1,使用レイヤーを破棄する:F/O 300ms");
    EXPECT_EQ(reopened(fadingFire,
                       [](DrivenDialog& d) {
                           EXPECT_TRUE(d.isChecked(1078));
                           EXPECT_EQ(d.text(1271), "300");
                           d.ok();
                       })
                  ->text,
              "1,300");
    reopened(Line(CMD_EXECFIREWORKS, -1, "0,1", "OID：0"), [](DrivenDialog& d) {
        // The box is ticked but cannot be changed, since the start of fireworks runs
        // asynchronously in every case.
        EXPECT_TRUE(d.isChecked(1078));
        EXPECT_FALSE(d.isItemEnabled(1078));
        d.cancel();
    });
    // Fireflies are listed by place: a stored id that is not in the list selects nothing, which OK refuses.
    reopened(Line(CMD_EXECFIREFLY, -1, "2", "OID：2"), [](DrivenDialog& d) {
        EXPECT_EQ(refusalOf(d), "objectIDを設定してください");
        d.cancel();
    });
    reopened(Line(CMD_EXITEVAPORATION, -1, "0,2,500", "OID：0 F/O:500ms 強制終了 レイヤーを破棄"), [](DrivenDialog& d) {
        EXPECT_EQ(d.text(IDOK), "決定");
        EXPECT_EQ(d.text(IDCANCEL), "中止");
        d.cancel();
    });
}

}  // namespace

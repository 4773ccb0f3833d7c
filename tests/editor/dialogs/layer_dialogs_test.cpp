/*
 * Drives the dialogs for billboards, their removal, blinks, fades and draws as a user would, then
 * checks the command line that comes out. The fixture supplies a small project; added() gives the
 * line that a new command ends up as, and edited() the line that a stored one becomes, each with a
 * script that works on the open dialog. Most checks compare the comma-separated text of the line,
 * where the position of a field is its meaning, so a shifted field shows up at once. Some settings
 * outlive one dialog, such as the billboard font and the notice about copies, so the order of runs
 * inside those tests matters.
 */
#include "editor/dialogs/layer/layer_dialogs.h"

#include <gtest/gtest.h>

#include "editor/dialogs/layer/draw_transition_pages.h"
#include "editor/model/project/definitions.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/text/fields.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface24.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

// Fixture with two lines: a billboard for layer 320 and an empty line after it. The refusal table
// opens its dialogs at index 1, the empty line, so the billboard lies before them. The removal
// test depends on this 320, since it expects a new removal to start with that layer.
class LayerDialogs : public CommandDialogTest {
protected:
    LayerDialogs() : CommandDialogTest({Line(CMD_BILLBOARD, 320, "0,320,1234"), Line()}) {
        // Two mask modes with a gap between their ids: list position 1 is mode 3. A dialog that
        // stored the position instead of the id would therefore write 1 and fail the mask case.
        editor.define("common\\def.maskMode.txt", "0\tマスク0\r\n3\t表\r\n");
    }

    /// A CG of that size in the project.
    void makeCg(int id, int width, int height) {
        // The paths come from the project, so a dialog of the same project finds the picture by
        // its id alone. The folder is asked for per id and has to exist before the save.
        const ProjectPaths& paths = editor.project().paths();
        ensureFolder(paths.getCgFolder(id).c_str());
        // A failed ASSERT leaves only this helper, not the test that called it; the test then runs
        // on without its picture and is still reported as failed.
        ASSERT_TRUE(saveSurfaceAsZup(FCVSurface24(width, height), paths.getCgPath(id).c_str()));
    }
};

/// The author moves on from an edit.
void leave(DrivenDialog& dialog, int id) {
    // Setting a text does not by itself move the focus, so the notification is sent by hand.
    // SendMessage returns only after the dialog has handled it, and the caller can read recomputed
    // fields right away.
    SendMessageA(dialog.hwnd, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(dialog.item(id)));
}

// The pages of the draw dialog reuse item numbers: 1078 exists on the fade, card and wipe pages.
// The page has to be part of the control id to tell them apart.
constexpr int page(DrawTransitionPages::Page page, int item) {
    return DrawTransitionPages::id(page, item);
}

// The inputs here would mostly be lost or changed by a write and a read. A comma inside a name
// would split a field in two, and -2147483649, one below the smallest 32-bit int, would turn into
// a valid positive number if it wrapped; it must get the message for numbers below 0 instead.
TEST_F(LayerDialogs, RefuseBadInputAndKeepWhatWasTyped) {
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        // Ticked in this order, and before anything is typed. A tick can change what a field
        // holds: 1143 swaps the text of 1074, so a colour typed before it would be put aside.
        std::vector<int> ticked;
        std::vector<std::pair<int, const char*>> typed;
        const char* refusal;  ///< a part of what the hint strip then says
    } cases[] = {
        {runEnterBlinkDialog, CMD_ENTERBLINK, {1585, 1080}, {{1478, "600"}}, "レイヤー番号を入力して下さい"},
        {runEnterBlinkDialog, CMD_ENTERBLINK, {}, {{1478, "600"}}, "e-line の設定が必要です。"},
        {runEnterBlinkDialog,
         CMD_ENTERBLINK,
         {},
         {{1478, "-2147483649"}},
         "「レイヤー番号」には、0 以上を指定して下さい。"},
        {runEnterFadeDialog, CMD_ENTERFADE, {}, {{1539, ""}, {1478, "600"}}, "objIDを入力してください。"},
        {runEnterFadeDialog, CMD_ENTERFADE, {}, {{1478, "600"}}, "少なくとも一つのレイヤーを指定してください。"},
        {runEnterFadeDialog, CMD_ENTERFADE, {1078}, {{1478, "600"}, {1271, "8"}}, "e-line の設定が必要です。"},
        {runEnterFadeDialog, CMD_ENTERFADE, {1079}, {{1478, "600"}, {1271, "8"}, {1479, "-1"}}, "使わない行の印です。"},
        {runLeaveFadeDialog, CMD_LEAVEFADE, {}, {{1539, ""}}, "「objID」を指定して下さい。"},
        {runRemoveBillboardDialog, CMD_REMOVEBILLBOARD, {}, {{1478, ""}}, "レイヤーＩＤを指定して下さい"},
        {runRemoveBillboardDialog, CMD_REMOVEBILLBOARD, {1079}, {{1271, "a,b.zup"}}, "区切り文字"},
        // The line stores no image as "*", and then the box opens unticked.
        {runRemoveBillboardDialog, CMD_REMOVEBILLBOARD, {1079}, {{1271, ""}}, "を指定して下さい"},
        {runRemoveBillboardDialog, CMD_REMOVEBILLBOARD, {1079}, {{1271, "*"}}, "は指定できません"},
        {runBillboardDialog, CMD_BILLBOARD, {1611}, {{1478, "300"}, {1283, "-1.0-600"}}, "フルカラーレイヤー"},
        {runBillboardDialog, CMD_BILLBOARD, {}, {{1478, "300,1"}, {1271, "12"}}, "区切り文字"},
        {runBillboardDialog, CMD_BILLBOARD, {1080}, {{1478, "300"}, {1281, "pa,x"}}, "区切り文字"},
        {runBillboardDialog, CMD_BILLBOARD, {1083}, {{1478, "300"}, {1271, "12"}, {1282, "red"}}, "RRGGBB の16進数"},
        {runBillboardDialog, CMD_BILLBOARD, {1596}, {{1478, "300"}, {1273, "red"}}, "RRGGBB の16進数"},
        // A source area at the origin without a width or a height would read back as the whole source.
        {runBillboardDialog,
         CMD_BILLBOARD,
         {1088},
         {{1478, "300"}, {1271, "12"}, {1229, "0"}, {1190, "0"}},
         "1 以上を指定して下さい。"},
        // A text layer named "-1" would read back as none; a register from the base on as another.
        {runBillboardDialog, CMD_BILLBOARD, {1080}, {{1478, "300"}, {1271, "12"}, {1281, "-1"}}, "printArea名を指定"},
        {runBillboardDialog,
         CMD_BILLBOARD,
         {1082},
         {{1478, "300"}, {1271, "12"}, {1743, "150000000"}},
         "99999999 まで"},
        // Coordinates by register need a register on one axis at least.
        {runBillboardDialog,
         CMD_BILLBOARD,
         {1082},
         {{1478, "300"}, {1271, "12"}, {1743, "-5"}, {1755, "-5"}},
         "少なくとも一方に"},
        {runDrawDialog, CMD_DRAW, {}, {{1074, ""}}, "を指定して下さい。"},
        // A CG id below -1 would read back as a colour, a time below 0 as the standard time.
        {runDrawDialog, CMD_DRAW, {}, {{1074, "-5"}}, "-1 以上を指定して下さい。"},
        // A colour is six hex digits at most: 8x would be stored as 000008, and a longer text cut short.
        {runDrawDialog, CMD_DRAW, {1143}, {{1074, "8x"}}, "色は、RRGGBB の16進数で指定して下さい。"},
        {runDrawDialog, CMD_DRAW, {1143}, {{1074, "1234567"}}, "色は、RRGGBB の16進数で指定して下さい。"},
        {runDrawDialog, CMD_DRAW, {1228}, {{1074, "300"}, {1227, "-1"}}, "0 以上を指定して下さい。"},
        // A blur without its strength, a destination without its width, would read back as none.
        {runDrawDialog, CMD_DRAW, {1418}, {{1074, "300"}}, "ぼかしの強さ（弱く・強く）を選んで下さい。"},
        {runDrawDialog, CMD_DRAW, {1223}, {{1074, "300"}, {1222, "0"}}, "0 は、キーを指定しない印です。"},
        {runDrawDialog, CMD_DRAW, {1041}, {{1074, "300"}, {1229, "0"}}, "1 以上を指定して下さい。"},
        // A source without its x would come back as 0.
        {runDrawDialog,
         CMD_DRAW,
         {1042},
         {{1074, "300"}, {1755, "20"}, {1740, "30"}, {1698, "40"}, {1743, ""}},
         "「始点(x, y)」を指定して下さい。"},
    };
    // Catches the message boxes of dialogs that have no hint strip. It stands outside the loop and
    // serves all cases.
    ScriptedBoxes boxes;
    for (const auto& c : cases) {
        // Names only the command, which several cases share; the refusal text printed below tells
        // them apart.
        SCOPED_TRACE(commandName(c.kind));
        driveCommandDialog(c.run, {view, 1, c.kind}, [&](DrivenDialog& d) {
            for (const int id : c.ticked)
                d.tick(id);
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            // A dialog without a hint strip refuses in a box.
            const FCString refusal = d.item(kHintItem) ? FCString(refusalOf(d)) : (d.ok(), boxes.lastText());
            // The expected text is only a part of the message, so the wording around it may
            // change. Without a hint strip, the comma operator makes sure that ok() has run before
            // the text of the last box is read.
            EXPECT_TRUE(refusal.contains(c.refusal)) << refusal.c_str();
            // The refusal must leave the dialog open with its fields untouched. The colour
            // "1234567", for instance, must still have all seven digits and not be cut to six.
            for (const auto& [id, text] : c.typed)
                EXPECT_EQ(d.text(id), text);
        });
    }
}

TEST_F(LayerDialogs, DrawStartsOnTheFadePageAndWritesItsDefaults) {
    const Line line = added(runDrawDialog, CMD_DRAW, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1236), "0");
        EXPECT_EQ(d.text(1229), "800");
        EXPECT_EQ(d.text(1698), "600");
        // This 800 is shown but not written: the line below gets 500, because the time typed here
        // counts only once 1228 is ticked.
        EXPECT_EQ(d.text(1227), "800");
        EXPECT_EQ(d.text(page(DrawTransitionPages::Fade, 1558)), "16");
        // Ticked and disabled at once, so the state is shown but cannot be changed by hand.
        EXPECT_TRUE(d.isChecked(1422));
        EXPECT_FALSE(d.isItemEnabled(1422));
        EXPECT_FALSE(d.isItemEnabled(page(DrawTransitionPages::Card, 1214)));
        EXPECT_TRUE(d.isItemEnabled(page(DrawTransitionPages::Card, 1212)));
        d.type(1074, "1234");
    });
    // The id appears twice, as the parameter and as the first field, and so does the time, as the
    // fourth field and as the last argument.
    EXPECT_EQ(line, Line(CMD_DRAW, 1234, "1234,9,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0", "CG：1234, フェード( 500ms )", 500));
}

TEST_F(LayerDialogs, DrawWritesWhatEachPageAndFilterAsks) {
    // Types the CG first, since a draw without one is refused, and then runs the script of the
    // case on the same dialog.
    const auto draw = [this](const DialogScript& script) {
        return added(runDrawDialog, CMD_DRAW, [&](DrivenDialog& d) {
            d.type(1074, "1234");
            script(d);
        });
    };
    const auto onPage = [](DrawTransitionPages::Page shown) {
        // The page is captured by value, because the returned function runs after the parameter of
        // the outer one is gone.
        return [shown](DrivenDialog& d) { d.choose(DrawTransitionPages::kTabs, shown); };
    };
    const struct {
        DialogScript script;
        const char* text;
    } cases[] = {
        {[](DrivenDialog& d) { d.tick(1083); }, "1234,32793,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0"},
        {[](DrivenDialog& d) { d.tick(page(DrawTransitionPages::Fade, 1078)); },
         "1234,255,0,0,0,0,0,0,0,0,0,-1,-1,0,0,0"},
        {[](DrivenDialog& d) {
             d.tick(1421);
             d.tick(1418);
             d.tick(1420);
             d.tick(1427);
             d.tick(1079);
             d.choose(DrawTransitionPages::kTabs, DrawTransitionPages::Mask);
             d.tick(page(DrawTransitionPages::Mask, 1769));
             // Position 1 is the second mode of the fixture's definition, id 3, which comes out as
             // the last field but one.
             d.choose(page(DrawTransitionPages::Mask, 1505), 1);
         },
         "1234,-1,0,500,0,0,0,0,0,800,600,0,0,589952,3,0"},
        {[&](DrivenDialog& d) {
             onPage(DrawTransitionPages::Card)(d);
             d.tick(page(DrawTransitionPages::Card, 1212));
             d.tick(page(DrawTransitionPages::Card, 1078));
             // With this tick the time below replaces the standard one, so the fourth field
             // becomes 700 where the wipe case keeps 500.
             d.tick(1228);
             d.type(1227, "700");
         },
         "1234,81,0,700,0,0,0,0,0,0,0,-1,-1,0,0,0"},
        {[&](DrivenDialog& d) {
             onPage(DrawTransitionPages::Wipe)(d);
             d.tick(page(DrawTransitionPages::Wipe, 1208));
         },
         "1234,19,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0"},
        {[&](DrivenDialog& d) {
             onPage(DrawTransitionPages::Recollection)(d);
             // Typed as RRGGBB but stored with red in the lowest byte: ff0000 becomes 255. The
             // next three values land in the fourth, thirteenth and twelfth field, in that order.
             d.type(page(DrawTransitionPages::Recollection, 1560), "ff0000");
             d.type(page(DrawTransitionPages::Recollection, 1146), "300");
             d.type(page(DrawTransitionPages::Recollection, 1147), "200");
             d.type(page(DrawTransitionPages::Recollection, 1270), "-1");
         },
         "1234,-3,255,300,0,0,0,0,0,0,0,-1,200,0,529,0"},
        {[&](DrivenDialog& d) {
             onPage(DrawTransitionPages::Dlt)(d);
             // The general time setting is not available on this page, and the fourth field takes
             // the page's second value instead. Left empty, that value is written as -1.
             EXPECT_FALSE(d.isItemEnabled(1228));
             d.type(page(DrawTransitionPages::Dlt, 1270), "401");
             d.type(page(DrawTransitionPages::Dlt, 1271), "");
         },
         "1234,531,401,-1,0,0,0,0,0,0,0,-1,-1,0,0,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(draw(c.script).text, c.text);
}

TEST_F(LayerDialogs, DrawChoosesTheTopOnlyForARecollectionWithoutASide) {
    using P = DrawTransitionPages;
    // The starting point of all four cases. The first two must give it back unchanged, although a
    // box on another page was ticked.
    const Line fade(CMD_DRAW, 1234, "1234,9,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0", "", 500);
    const struct {
        int ticked;
        int top;
        bool chosen;  ///< whether the top comes with it
        const char* text;
    } cases[] = {
        // A cube or a card show without a side is still a fade.
        {page(P::Card, 1078), page(P::Card, 1206), false, "1234,9,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0"},
        {page(P::Wipe, 1078), page(P::Wipe, 1206), false, "1234,9,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0"},
        {page(P::Recollection, 1596), page(P::Recollection, 1207), true, "1234,-3,0,-1,0,0,0,0,0,0,0,0,0,0,37,0"},
        {page(P::Recollection, 1607), page(P::Recollection, 1207), true, "1234,-3,0,-1,0,0,0,0,0,0,0,0,0,0,17,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticked);
        const Line line = edited(runDrawDialog, fade, [&](DrivenDialog& d) {
            // No tab is chosen here. The tick alone is enough to turn the fade into a
            // recollection, whose second field is -3.
            d.tick(c.ticked);
            EXPECT_EQ(d.isChecked(c.top), c.chosen);
        });
        EXPECT_EQ(line.text, c.text);
    }
}

TEST_F(LayerDialogs, DrawSwapsBetweenAnIdAndAColour) {
    const Line line = added(runDrawDialog, CMD_DRAW, [](DrivenDialog& d) {
        d.type(1074, "1234");
        d.tick(1143);
        EXPECT_FALSE(d.isItemEnabled(1621));
        d.type(1074, "ff0000");
        // The field keeps one text for the id and one for the colour. Unticking brings 1234 back
        // and ticking again brings ff0000 back, so neither is lost by trying the other.
        d.tick(1143, false);
        EXPECT_EQ(d.text(1074), "1234");
        d.tick(1143);
        EXPECT_EQ(d.text(1074), "ff0000");
    });
    // The colour sits in the lower three bytes in the order it was typed, with 0x80 in the top
    // byte. The literal does not fit a signed int, hence the cast.
    EXPECT_EQ(line.param, static_cast<int>(0x80FF0000));
    EXPECT_EQ(line.text2, "COL：0xff0000, フェード( 500ms )");
}

TEST_F(LayerDialogs, DrawKeepsTheSourceInTheScreensShape) {
    added(runDrawDialog, CMD_DRAW, [](DrivenDialog& d) {
        d.type(1074, "1234");
        d.tick(1042);
        d.tick(1011);
        d.type(1740, "400");
        // The height follows the width when the field is left. The screen is 800x600, so 400 wide
        // gives 400 * 600 / 800 = 300.
        leave(d, 1740);
        EXPECT_EQ(d.text(1698), "300");
        // Turns the proportion round: 400 * 800 / 600 is 533.3, shown as 533. The width is left
        // once more before the height is read.
        d.tick(1423);
        leave(d, 1740);
        EXPECT_EQ(d.text(1698), "533");
    });
}

TEST_F(LayerDialogs, DroppedCgsAreShownOrOfferedToTheCache) {
    makeCg(300, 8, 6);
    makeCg(400, 8, 6);
    // Both answers are needed, one for the offer and one for the folder. The count of two below
    // also shows that the first drop, a single file, asked nothing.
    ScriptedBoxes boxes{IDYES, IDYES};  // and make the cache's folder
    added(runDrawDialog, CMD_DRAW, [](DrivenDialog& d) {
        // The test creates no such file at this path. The id 300 comes from the file name, and the
        // picture is the one that makeCg saved in the project.
        dropFiles(d, {"C:\\0300.zup"});
        EXPECT_EQ(d.text(1074), "300");
        EXPECT_TRUE(FCString(d.text(1458)).contains("0300.zup")) << d.text(1458).c_str();
        dropFiles(d, {"C:\\0100.zup", "C:\\0300.zup", "C:\\0400.zup"});
    });
    EXPECT_EQ(boxes.shown.size(), 2u);
    // Three files were dropped, but no CG 100 was made, so only two thumbnails are expected.
    EXPECT_EQ(editor.project().definitions().drawCache.thumbnails().size(), 2u);
}

TEST_F(LayerDialogs, RecollectionPageReadsItsOwnLines) {
    const Line wipe(CMD_DRAW, 300, "300,-3,2,1000,0,0,0,0,0,0,0,7,0,0,13,0", "", 1000);
    const Line byRegister(CMD_DRAW, 5, "5,32781,0,900,0,0,0,0,0,0,0,6,250,0,529,0", "", 900);
    // Adding an item number to this base works only as long as DrawTransitionPages::id() is a
    // fixed offset per page plus the item.
    const int base = page(DrawTransitionPages::Recollection, 0);
    EXPECT_EQ(edited(runDrawDialog, wipe,
                     [&](DrivenDialog& d) {
                         // The selected tab is compared with the enum value, so the order of the
                         // tabs has to match the order of the pages in the enum.
                         EXPECT_EQ(d.sendItem(DrawTransitionPages::kTabs, TCM_GETCURSEL),
                                   DrawTransitionPages::Recollection);
                         EXPECT_TRUE(d.isChecked(base + 1607));
                         EXPECT_TRUE(d.isChecked(base + 1201));
                         EXPECT_FALSE(d.isItemEnabled(base + 1560));
                         EXPECT_FALSE(d.isItemEnabled(base + 1147));
                         EXPECT_EQ(d.text(base + 1270), "7");
                         // Only a visit: 1205 is not offered in this mode while 1201 still is. The
                         // tick of 1607 below goes back, and the text must come out as it was, so
                         // the visit may leave no trace in the line.
                         d.tick(base + 1596);
                         EXPECT_FALSE(d.isItemEnabled(base + 1205));
                         EXPECT_TRUE(d.isItemEnabled(base + 1201));
                         d.tick(base + 1607);
                     })
                  .text,
              wipe.text);
    // An untouched dialog must write back exactly the line that it read.
    EXPECT_EQ(edited(runDrawDialog, byRegister, [](DrivenDialog&) {}).text, byRegister.text);
    // The fields of a fade must not show up on this page. Its time of 500 and its -1 in the
    // twelfth field are passed over, and the page shows its own starting values, -1 and 0.
    edited(runDrawDialog, Line(CMD_DRAW, 300, "300,9,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0", "", 500), [&](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(base + 1585));
        EXPECT_EQ(d.text(base + 1270), "0");
        EXPECT_EQ(d.text(base + 1146), "-1");
        EXPECT_EQ(d.text(base + 1147), "-1");
    });
}

TEST_F(LayerDialogs, BillboardStartsFromTheScreenAndKeepsRegisterPositions) {
    const Line line = added(runBillboardDialog, CMD_BILLBOARD, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1585));
        EXPECT_TRUE(d.isChecked(1612));
        const std::pair<int, const char*> defaults[] = {{1274, "16"}, {1276, "-2"}, {1272, "1"},   {1277, "400"},
                                                        {1743, "0"},  {1755, "0"},  {1740, "800"}, {1698, "600"}};
        for (const auto& [id, value] : defaults)
            EXPECT_EQ(d.text(id), value) << id;
        d.type(1478, "300");
        d.type(1271, "12");
        // From here on the two coordinates name registers, and the label changes to say so. A
        // register is stored as its number plus 100000000, so 5 and 7 come out as 100000005 and
        // 100000007.
        d.tick(1082);
        EXPECT_EQ(d.text(1435), "XREF");
        d.type(1743, "5");
        d.type(1755, "7");
    });
    EXPECT_EQ(line.text2, "LID:300,C08,対象:12");
    // Only the start is compared; the fields of the text layer and its font that follow have a
    // test of their own.
    EXPECT_TRUE(
        line.text.startsWith("0,300,12,0,100000005,100000007,800,600,400,9,16,0,-2,0,0,0,0,-1,0,0,*,0,0,-1,-1,-1,"))
        << line.text.c_str();
    // One coordinate that is negative keeps no base; the other still names a register.
    const Line halfRegister(CMD_BILLBOARD, 300,
                            "0,300,12,0,100000005,-3,800,600,400,9,16,0,-2,0,0,0,0,-1,0,0,*,0,0,-1,-1,-1,0,0,0,0,f", "",
                            0, 4);
    // Reading takes the base off 100000005 and shows 5, while -3 is shown as it is. Writing has to
    // mirror this and add the base to the 5 only, or the line would change with every edit.
    const Line rewritten = edited(runBillboardDialog, halfRegister, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1082));
        EXPECT_EQ(d.text(1668), "YREF");
        EXPECT_EQ(d.text(1743), "5");
        EXPECT_EQ(d.text(1755), "-3");
    });
    EXPECT_TRUE(rewritten.text.startsWith("0,300,12,0,100000005,-3,")) << rewritten.text.c_str();
    // A coordinate that is neither negative nor a register's keeps the other a plain number.
    const Line plain(CMD_BILLBOARD, 300,
                     "0,300,12,0,100000005,7,800,600,400,9,16,0,-2,0,0,0,0,-1,0,0,*,0,0,-1,-1,-1,0,0,0,0,f", "", 0, 4);
    // Both axes decide together. Since 7 rules out registers here, the other coordinate is shown
    // in full and must not lose its base.
    const Line kept = edited(runBillboardDialog, plain, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isChecked(1082));
        EXPECT_EQ(d.text(1743), "100000005");
    });
    EXPECT_TRUE(kept.text.startsWith("0,300,12,0,100000005,7,")) << kept.text.c_str();
}

TEST_F(LayerDialogs, BillboardSourcesWriteTheirOwnFields) {
    // In Shift-JIS the second byte of 表 equals a backslash, so code that handled the name byte by
    // byte could take it for a path separator.
    const Line delayed(CMD_BILLBOARD, 600, "12,600,0,0,1,2,3,4,0,9,16,0,-2,0,700,300,0,-1,表.zup", "", 12);
    const Line file = edited(runBillboardDialog, delayed, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1607));
        EXPECT_TRUE(d.isChecked(1078));
        EXPECT_FALSE(d.isItemEnabled(1612));
        EXPECT_EQ(d.text(1270), "表.zup");
    });
    // The 12 that the line came with must survive an edit that changes nothing.
    EXPECT_EQ(file.flags, 12u);
    const Line plane = added(runBillboardDialog, CMD_BILLBOARD, [](DrivenDialog& d) {
        d.type(1478, "310");
        d.tick(1596);
        EXPECT_FALSE(d.isItemEnabled(1083));
        // Stored with red in the lowest byte, so the fourth field is 255, while the description
        // keeps the order that was typed.
        d.type(1273, "FF0000");
        dropFiles(d, {"C:\\0300.zup"});
        // The refused drop is answered in the hint strip and not in a box; no scripted box is set
        // up yet at this point.
        EXPECT_EQ(d.text(kHintItem), "単色平面指定では、画像ファイルをドロップできません");
    });
    EXPECT_TRUE(plane.text.startsWith("1,310,0,255,")) << plane.text.c_str();
    EXPECT_TRUE(plane.text2.contains("対象:0xff0000")) << plane.text2.c_str();
    ScriptedBoxes boxes;
    // Run twice below with the same input, so that only what the first run left behind can make a
    // difference.
    const auto copy = [this] {
        return added(runBillboardDialog, CMD_BILLBOARD, [](DrivenDialog& d) {
            d.type(1478, "320");
            d.tick(1611);
            d.type(1283, "300");
        });
    };
    EXPECT_TRUE(copy().text.contains(",300,0,0,-1,-1,-1,"));
    EXPECT_TRUE(FCString(boxes.lastText()).contains("「LID:300のコピーを LID:320として作成」")) << boxes.lastText();
    // The second copy must bring no further box. The notice is thus remembered beyond the dialog
    // that showed it, and the count covers both runs.
    copy();
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(LayerDialogs, BillboardTakesAThirdOfItsPictureAsTheSource) {
    // The picture has to exist first, because the source area is worked out from its size.
    makeCg(1234, 300, 200);
    const Line line = added(runBillboardDialog, CMD_BILLBOARD, [](DrivenDialog& d) {
        d.type(1478, "300");
        d.type(1271, "1234");
        d.tick(1088);
        // Takes a third of the width and the full height: 300 / 3 = 100 by 200, starting at 0,0.
        d.click(1439);
        EXPECT_EQ(d.text(1229), "100");
        EXPECT_EQ(d.text(1190), "200");
    });
    EXPECT_TRUE(line.text2.contains(",領域: 0,0 100x200")) << line.text2.c_str();
}

TEST_F(LayerDialogs, BillboardKeepsEachLinesFontUntilOneIsChosen) {
    // The font that a text layer brought in stays the dialog's for new lines, but no other line takes it.
    const FCString head = "0,300,12,0,0,0,800,600,400,9,16,0,-2,0,0,0,0,-1,0,0,*,0,0,-1,-1,";
    // Names a text layer, pa.x, and has its own font after it; the line below has -1 in that
    // place, which stands for no text layer.
    const Line text(CMD_BILLBOARD, 300, head + "pa.x,0,0,100,50,明朝,0,400,20,20,128,0,16777215,0", "", 0, 4);
    const Line plain(CMD_BILLBOARD, 300, head + "-1,0,0,0,0,ゴシック,1,700,24,24,128,0,0,0", "", 0, 4);
    // The two lines alternate, so a font carried over from one to the other would show in the next
    // comparison, in either direction.
    for (const Line* line : {&text, &plain, &text, &plain})
        EXPECT_EQ(edited(runBillboardDialog, *line, [](DrivenDialog&) {}).text, line->text);
    // The line opened last had the other font, yet the new line ends with the font of the one with
    // a text layer. It takes the font only: the layer itself stays -1.
    EXPECT_TRUE(added(runBillboardDialog, CMD_BILLBOARD, [](DrivenDialog& d) {
                    d.type(1478, "300");
                }).text.endsWith(",-1,0,0,0,0,明朝,0,400,20,20,128,0,16777215,0"));
}

TEST_F(LayerDialogs, RemovalStartsFromTheLastBillboardAndNamesItsTransition) {
    const auto removal = [this](const DialogScript& script) {
        return added(runRemoveBillboardDialog, CMD_REMOVEBILLBOARD, script);
    };
    // Nothing is entered: 320 comes from the billboard in the fixture, 400 is the starting time,
    // and the * stands for no image.
    EXPECT_EQ(removal([](DrivenDialog& d) { EXPECT_TRUE(d.isChecked(1585)); }),
              Line(CMD_REMOVEBILLBOARD, 320, "320,400,0,*", "LID:320, 消去時間：400ms F/O", 400, 3));
    EXPECT_EQ(removal([](DrivenDialog& d) { d.tick(1078); }).text2, "LID:320, 破棄のみ行う");
    EXPECT_EQ(removal([](DrivenDialog& d) {
                  d.tick(1079);
                  d.type(1271, "12");
                  // Ticked before 1080, because the box is disabled by the end and could then no
                  // longer be set by hand.
                  d.tick(1081);
                  d.tick(1082);
                  d.tick(1080);
                  EXPECT_FALSE(d.isItemEnabled(1081));
              }).text,
              "320,400,129,12");
    // An older line with only an id and a time. The fields it lacks have to read as the defaults,
    // without an image, and not as leftovers or errors.
    edited(runRemoveBillboardDialog, Line(CMD_REMOVEBILLBOARD, 300, "300,500", "", 500, 1), [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1478), "300");
        EXPECT_EQ(d.text(1270), "500");
        EXPECT_TRUE(d.isChecked(1585));
        EXPECT_FALSE(d.isChecked(1079));
    });
}

TEST_F(LayerDialogs, BlinksAndFadesFillTheirRows) {
    // An id followed by three rows of seven fields. The third row starts with -1, the mark of an
    // unused row, so 1079 opens ticked and 1080 does not.
    const Line oldBlink(CMD_ENTERBLINK, -1, "0,600,16,0,800,500,0,0,601,16,0,1,1,0,0,-1,0,0,0,0,0,0", "", 9);
    const Line blink = edited(runEnterBlinkDialog, oldBlink, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1289), "0");
        EXPECT_TRUE(d.isChecked(1079));
        EXPECT_FALSE(d.isChecked(1080));
        EXPECT_FALSE(d.isItemEnabled(1481));
        // An enter blink can be refused for want of an e-line setting, as the refusal table shows;
        // this tick makes that setting.
        d.tick(1585);
    });
    EXPECT_EQ(blink.version(), 2);
    // The 22 fields that were read become 33: an old line is written back in the newer, longer
    // form.
    EXPECT_EQ(Fields(blink.text).count(), 33);
    // The blank after the comma is part of the stored text.
    EXPECT_EQ(added(runLeaveBlinkDialog, CMD_LEAVEBLINK, [](DrivenDialog&) {}).text, "0, 1");
    const Line fade = added(runEnterFadeDialog, CMD_ENTERFADE, [](DrivenDialog& d) {
        EXPECT_EQ(d.comboEntries(1539), (std::vector<FCString>{"0", "9"}));
        d.type(1478, "600");
        d.type(1271, "8");
        d.tick(1080);
        // The tick fills in 500 the first time only. After 900 is typed, unticking and ticking
        // again must not put 500 back.
        EXPECT_EQ(d.text(1276), "500");
        d.type(1276, "900");
        d.tick(1080, false);
        d.tick(1080);
        EXPECT_EQ(d.text(1276), "900");
        // Drops the row that held 900. Its time must not reach the line, although the field was
        // filled.
        d.tick(1080, false);
        d.tick(1079);
        d.type(1479, "601");
        d.type(1273, "16");
        d.type(1274, "700");
    });
    EXPECT_EQ(fade.flags, 0xFFFFFFFFu);
    // After the two leading zeros come rows of four fields. The 500 of the first was never typed
    // and is its default, and the third row is written as unused, with -1 in front.
    EXPECT_TRUE(fade.text.startsWith("0,0,600,8,500,0,601,16,700,0,-1,0,0,0,")) << fade.text.c_str();
    // The description gives 700ms, the longer of the two times in use, and lists only the rows
    // that are ticked.
    EXPECT_EQ(fade.text2, "oid：0 700ms 同期 LID：600(->8) LID：601(->16)");
}

}  // namespace

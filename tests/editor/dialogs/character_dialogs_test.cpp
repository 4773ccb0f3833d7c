/*
 * Drives the dialogs for one character's entrance and exit by script, and checks both what their
 * items show and the command line that OK writes. The add call opens a dialog for a new line and
 * edit opens it on a stored one; each takes a script that works on the open dialog and hands back
 * the written line, if there is one. The read-back tables pair such a script with the expected
 * text and with checks on the values shown again. The fixture supplies a scene in which 表子 is on
 * the stage and チカ is not.
 */
#include "editor/dialogs/character/character_dialogs.h"

#include <gtest/gtest.h>

#include "tests/editor/dialogs/character_scene.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

enum EnterItem {
    Character = 1072,
    SceneOnly = 1079,
    Body = 1270,
    Face = 1271,
    LayerSearch = 1147,
    VirtualLayer = 1274,
    Position = 1273,
    PickPosition = 1636,
    Swaps = 1081,
    Replaced = 1073,
    Method = 1071,
    MethodValue = 1272,
    Monotone = 1596,
    AttributeValue = 1275,
    Corrects = 1078,
    CorrectX = 1276,
    CorrectY = 1277,
};

// An id counts within its own dialog: 1079 is SceneOnly in the entrance but HasFirst here, and
// 1147 is LayerSearch there but ExitMethod here. Both enums convert to int, so an enumerator used
// with the wrong dialog still compiles.
enum LeaveItem {
    LeavingCharacter = 1146,
    ExitMethod = 1147,
    HasFirst = 1079,
    First = 1770,
    HasSecond = 1080,
    Second = 1771,
    Left = 1611,
    Image = 1505,
};

using CharacterDialogs = CharacterScene;

TEST_F(CharacterDialogs, ANewEntranceFadesInWithStandardValues) {
    const auto line = add(runEnterCharacterDialog, CMD_C_ENTER, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(Body), "0");
        EXPECT_EQ(d.text(Position), "n/a");
        EXPECT_EQ(d.text(MethodValue), "標準");
        EXPECT_EQ(d.text(Method), "フェードイン");
        EXPECT_EQ(d.text(LayerSearch), "奥優先探索");
        // Only 表子 is on the stage, until all are offered.
        EXPECT_EQ(d.comboEntries(Character), std::vector<FCString>{"表子"});
        // Chosen before the list is refilled, so that the check of the text below also shows that
        // a refill keeps the selection.
        d.choose(Character, "表子");
        d.tick(SceneOnly, false);
        EXPECT_EQ(d.comboEntries(Character), (std::vector<FCString>{"表子", "チカ"}));
        EXPECT_EQ(d.text(Character), "表子");
        d.askHelp(Method);
        EXPECT_EQ(d.text(kHintItem), "ヘルプウィンドウをご覧下さい。");
        d.ok();
    });
    // ASSERT leaves the test when no line came back, since the checks below dereference it.
    ASSERT_TRUE(line);
    ASSERT_EQ(editor.helpPages.size(), 1u);
    EXPECT_TRUE(editor.helpPages[0].text.contains("FadeIn-標準"));
    // The position shown as n/a is stored as -12345. The same number fills the last three fields
    // while no colour and no correction is given.
    EXPECT_EQ(line->text, "3,0,0,-12345,9,-1,-1,-1,-12345,-12345,-12345");
    EXPECT_EQ(line->text2, "omote.表子");
    EXPECT_EQ(line->param, 3);
    // The flags hold the number of fields in the text, here eleven.
    EXPECT_EQ(line->flags, 11u);
}

TEST_F(CharacterDialogs, AnEntranceReadsBackWhatItWrote) {
    // Each case holds a title, the changes made in the dialog, the text to be written and the
    // checks on the values read back.
    const ReadBack cases[] = {
        {"a move takes the standard time",
         [](DrivenDialog& d) {
             d.choose(Method, "移動＋フェード");
             // An emptied time becomes 300, not 0. It shares the fifth field with the method and
             // takes the upper 16 bits: 300 * 65536 + 252 = 19661052.
             d.type(MethodValue, "");
         },
         "3,0,0,-12345,19661052,-1,0,-1,-12345,-12345,-12345",
         [](DrivenDialog& d) {
             EXPECT_EQ(d.text(MethodValue), "300");
             EXPECT_EQ(d.text(1278), "0");
         }},
        {"an empty position is 0, not left to the game", [](DrivenDialog& d) { d.type(Position, ""); },
         "3,0,0,0,9,-1,-1,-1,-12345,-12345,-12345", [](DrivenDialog& d) { EXPECT_EQ(d.text(Position), "0"); }},
        {"translucency is 8 unless given", [](DrivenDialog& d) { d.choose(Method, "FadeIn-半透明"); },
         "3,0,0,-12345,528,-1,8,-1,-12345,-12345,-12345",
         [](DrivenDialog& d) {
             // The value was not typed, yet it is written as 8 in the seventh field, which holds
             // -1 for the plain fade.
             EXPECT_EQ(d.text(MethodValue), "8");
             EXPECT_TRUE(d.isItemEnabled(MethodValue));
         }},
        {"a swap takes the place of チカ",
         [](DrivenDialog& d) {
             d.tick(Swaps);
             // チカ is not on the stage, so the list has to be widened before the name can be
             // chosen.
             d.tick(1080, false);
             d.choose(Replaced, "チカ");
         },
         "3,0,0,196612,9,-1,-1,-1,-12345,-12345,-12345",
         [](DrivenDialog& d) {
             EXPECT_TRUE(d.isChecked(Swaps));
             EXPECT_EQ(d.text(Replaced), "チカ");
             // The swap uses the position field itself, so no position can be given beside it.
             // 196612 is 3 * 65536 + 4, and the lower half, 4, is the number of チカ.
             EXPECT_FALSE(d.isItemEnabled(Position));
             EXPECT_FALSE(d.isItemEnabled(PickPosition));
         }},
        {"no correction in either coordinate is none",
         [](DrivenDialog& d) {
             // -12345 is the stored mark for no correction. Typing it in both coordinates writes
             // the same line as leaving the box clear, so the box reads back clear.
             d.tick(Corrects);
             d.type(CorrectX, "-12345");
             d.type(CorrectY, "-12345");
         },
         "3,0,0,-12345,9,-1,-1,-1,-12345,-12345,-12345", [](DrivenDialog& d) { EXPECT_FALSE(d.isChecked(Corrects)); }},
        {"a correction of 0 releases one",
         [](DrivenDialog& d) {
             d.tick(Corrects);
             // 0 is a real correction and differs from -12345. One given coordinate is enough for
             // the box to read back ticked, while the other stays -12345.
             d.type(CorrectX, "0");
         },
         "3,0,0,-12345,9,-1,-1,-1,-12345,0,-12345",
         [](DrivenDialog& d) {
             EXPECT_TRUE(d.isChecked(Corrects));
             EXPECT_EQ(d.text(CorrectY), "-12345");
         }},
        {"a monotone colour is typed as RRGGBB",
         [](DrivenDialog& d) {
             d.click(Monotone);
             // Typed in hexadecimal but stored in decimal: FF0000 is 255 * 65536 = 16711680. It is
             // shown again in lower case.
             d.type(AttributeValue, "FF0000");
         },
         "3,0,0,-12345,9,-1,-1,1,16711680,-12345,-12345",
         [](DrivenDialog& d) { EXPECT_EQ(d.text(AttributeValue), "ff0000"); }},
        {"an emptied position is the code 0, not automatic", [](DrivenDialog& d) { d.type(Position, ""); },
         "3,0,0,0,9,-1,-1,-1,-12345,-12345,-12345", [](DrivenDialog& d) { EXPECT_EQ(d.text(Position), "0"); }},
        {"a virtual layer is named directly",
         [](DrivenDialog& d) {
             d.choose(LayerSearch, "直接指定");
             // The layer number goes to the sixth field, which holds -1 while the layer is
             // searched for.
             d.type(VirtualLayer, "3");
         },
         "3,0,0,-12345,9,3,-1,-1,-12345,-12345,-12345", [](DrivenDialog& d) { EXPECT_EQ(d.text(VirtualLayer), "3"); }},
    };
    for (const ReadBack& c : cases)
        expectReadBack(runEnterCharacterDialog, CMD_C_ENTER, c, Character);
}

TEST_F(CharacterDialogs, AnOlderEntranceIsRewrittenWithAllElevenFields) {
    // The stored line has nine fields, flags 9 and version 1. Confirming it unchanged keeps all
    // nine values, appends -12345 twice for the missing correction, and raises flags to 11 and
    // version to 2.
    const auto line = edit(runEnterCharacterDialog, Line(CMD_C_ENTER, 3, "3,1,2,5,9,-1,-1,2,12", "", 9, 1), pressOk);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "3,1,2,5,9,-1,-1,2,12,-12345,-12345");
    EXPECT_EQ(line->flags, 11u);
    EXPECT_EQ(line->version(), 2);
}

TEST_F(CharacterDialogs, ACharacterLeavesBySlidingOrFading) {
    const ReadBack cases[] = {
        {"left, fading as it slides",
         [](DrivenDialog& d) {
             d.choose(ExitMethod, "画面外へ移動");
             d.click(Left);
             d.tick(HasFirst);
             // The two times are stored in the reverse of their order on screen: Second, 500, is
             // the fourth field and First, 200, the fifth.
             d.type(First, "200");
             d.tick(HasSecond);
             d.type(Second, "500");
         },
         "3,31,1,500,200,0,*",
         [](DrivenDialog& d) {
             EXPECT_EQ(d.text(ExitMethod), "画面外へ移動");
             EXPECT_TRUE(d.isChecked(Left));
             EXPECT_EQ(d.text(First), "200");
             EXPECT_EQ(d.text(Second), "500");
         }},
        {"left, with a move time only",
         [](DrivenDialog& d) {
             d.choose(ExitMethod, "画面外へ移動");
             d.click(Left);
             // First stays unticked, so the fifth field is -1 and the third drops from 1 to 0.
             // That is how the line tells a plain slide from one that fades.
             d.tick(HasSecond);
             d.type(Second, "500");
         },
         "3,31,0,500,-1,0,*", [](DrivenDialog& d) { EXPECT_FALSE(d.isChecked(HasFirst)); }},
        {"a move with a fade always fades",
         [](DrivenDialog& d) {
             // Shares code 31 with the plain slide; the 3 in the third field is what brings this
             // method back on reopening.
             d.choose(ExitMethod, "移動＋フェード");
             d.click(Left);
         },
         "3,31,3,-1,-1,0,*", [](DrivenDialog& d) { EXPECT_EQ(d.text(ExitMethod), "移動＋フェード"); }},
    };
    for (const ReadBack& c : cases) {
        // A case that yields no line is skipped here, and the loop goes on to the remaining cases.
        if (const auto written = expectReadBack(runLeaveCharacterDialog, CMD_C_LEAVE, c, LeavingCharacter)) {
            EXPECT_EQ(written->text2, "omote.表子");
        }
    }
}

TEST_F(CharacterDialogs, AnExitOffersTheFieldsOfItsMethod) {
    edit(runLeaveCharacterDialog, Line(CMD_C_LEAVE, 3, "3,33,1,-1,-1,0,*", "", 0, 2), [this](DrivenDialog& d) {
        // The stored time is -1, so the 350 shown is filled in by the dialog.
        EXPECT_EQ(d.text(First), "350");
        EXPECT_TRUE(d.isItemEnabled(Left));
        EXPECT_FALSE(d.isItemEnabled(Image));
        d.choose(ExitMethod, "フェードアウト（標準）");
        EXPECT_FALSE(d.isItemEnabled(Left));
        EXPECT_FALSE(d.isItemEnabled(HasSecond));
        EXPECT_EQ(d.text(1731), "使用しない");
        // In Shift_JIS the second byte of 表 is 0x5C, the backslash, so searching such a path for
        // separators byte by byte would cut the name in two.
        const std::string dropped(editor.project().paths().toGamePath("res\\g\\gn\\m\\表.zup"));
        // Image is disabled under this method, so the drop must leave it empty. The same file is
        // taken further down, once the transition has enabled the item.
        dropFiles(d, {dropped});
        EXPECT_EQ(d.text(Image), "");
        d.choose(ExitMethod, "トランジション利用");
        EXPECT_TRUE(d.isItemEnabled(Image));
        EXPECT_EQ(d.text(1730), "表示時間");
        dropFiles(d, {dropped});
        EXPECT_EQ(d.text(Image), "res\\g\\gn\\m\\表.zup");
    });
}

TEST_F(CharacterDialogs, RefuseBadInputAndKeepWhatWasTyped) {
    // The entries in chosen are applied before those in typed. An empty string in chosen clears
    // the selection instead of looking for an entry.
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        std::vector<std::pair<int, const char*>> chosen;
        std::vector<std::pair<int, const char*>> typed;
        const char* refusal;
    } cases[] = {
        {runEnterCharacterDialog, CMD_C_ENTER, {}, {{Body, "2"}}, "キャラ名を指定してください"},
        {runEnterCharacterDialog, CMD_C_ENTER, {{Character, "表子"}}, {{Body, ""}}, "bodyIDを設定してください"},
        {runEnterCharacterDialog, CMD_C_ENTER, {{Character, "表子"}}, {{Face, ""}}, "faceIDを設定してください"},
        {runEnterCharacterDialog,
         CMD_C_ENTER,
         {{Character, "表子"}, {LayerSearch, "直接指定"}},
         {{VirtualLayer, "4"}},
         "使用レイヤーの直接指定は０（画面奥）～３（画面手前）で指定して下さい。"},
        {runLeaveCharacterDialog, CMD_C_LEAVE, {{LeavingCharacter, ""}}, {}, "キャラ名を選択してください"},
        {runLeaveCharacterDialog,
         CMD_C_LEAVE,
         {{LeavingCharacter, "表子"}, {ExitMethod, "トランジション利用"}},
         {{First, "800"}},
         "トランジションを選択して下さい。"},
        // The line stores no image as "*", which would reopen empty and be refused there.
        {runLeaveCharacterDialog,
         CMD_C_LEAVE,
         {{LeavingCharacter, "表子"}, {ExitMethod, "トランジション利用"}},
         {{First, "200"}, {Image, "*"}},
         "トランジションを選択して下さい。「*」は、画像なしと読まれます。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        add(c.run, c.kind, [&](DrivenDialog& d) {
            for (const auto& [id, entry] : c.chosen) {
                if (*entry)
                    d.choose(id, entry);
                else
                    d.sendItem(id, CB_SETCURSEL, -1);
            }
            // The exit's typed values include First, which belongs to the HasFirst box, so the box
            // is ticked before anything is typed.
            if (c.kind == CMD_C_LEAVE && !c.typed.empty())
                d.tick(HasFirst);
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            EXPECT_EQ(refusalOf(d), c.refusal);
            // Reading the items after the refusal shows that the dialog is still there and that
            // nothing typed was reset.
            for (const auto& [id, text] : c.typed)
                EXPECT_EQ(d.text(id), text);
        });
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "editor/dialogs/message/frame_dialogs.h"
#include "editor/dialogs/select/select_item_dialogs.h"
#include "editor/dialogs/select/view_dialogs.h"
#include "lib/media/image/png_codec.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/support/printers.h"

namespace {

constexpr int kPages = 1767;
constexpr int kPanelPage = 10000;
constexpr int kCheckBoxPage = 12000;
constexpr int kSliderPage = 14000;

class NewLine : public testing::Test {
protected:
    /// The text of the line that the script's dialog adds.
    FCString add(CommandDialogRunner run, CommandType type, const DialogScript& script) {
        return driveCommandDialog(run, {view, 0, type}, script).value_or(UxQuilletEditData()).text;
    }

    /// OK is refused with a message that starts so, and then the item is filled in.
    static void mend(DrivenDialog& d, const char* refusal, int item, const char* text) {
        const std::string shown = refusalOf(d);
        EXPECT_TRUE(shown.starts_with(refusal)) << shown;
        d.type(item, text);
    }

    TestEditor editor;
    TestSceneView view{editor, {UxQuilletEditData()}};
};

TEST_F(NewLine, APanelIsCheckedInOrder) {
    editor.project().settings().strRegCount = 16;
    const FCString text = add(runPrepareSelectItemDialog, CMD_PREPARESELECTITEM, [&](DrivenDialog& d) {
        mend(d, "itemID(1-255)", 1271, "7");
        mend(d, "レイヤー番号を", 1478, "30");
        mend(d, "レイヤー上の", 1743, "R1");
        d.tick(1080);
        d.type(1272, "R1=2");
        mend(d, "レイヤー上の", 1755, "2");
        mend(d, "実行条件に", 1272, "R1==2");
        mend(d, "パネルの画像", kPanelPage + 1270, "");
        dropFiles(d, {std::string(editor.project().paths().toGamePath("res\\表.zup"))});
        d.tick(kPanelPage + 1081);
        d.tick(kPanelPage + 1082);
        d.type(kPanelPage + 1275, 40);
        d.type(kPanelPage + 1274, 16);
        mend(d, "メッセージを参照する", kPanelPage + 1274, "15");
        d.choose(kPages, 1);
        EXPECT_EQ(refusalOf(d), "まだ実装されていません。");
        d.choose(kPages, 0);
        d.ok();
    });
    EXPECT_TRUE(text.startsWith("0,1,30,7,R1,2,R1＝2,res\\表.zup,-2,1,4098,-1,40,15,-1,0,0,-1,0,")) << text.c_str();
}

TEST_F(NewLine, APanelRefusesWhatWouldBeReadBackAsUnused) {
    const auto panel = [](int box, std::vector<std::pair<int, const char*>> typed, const char* refusal) {
        std::vector<std::pair<int, const char*>> items = {
            {1271, "1"}, {1478, "1"}, {1743, "1"}, {1755, "1"}, {kPanelPage + 1270, "p.zup"}};
        for (const auto& [item, text] : typed)
            items.emplace_back(kPanelPage + item, text);
        return RefusedInput{runPrepareSelectItemDialog, CMD_PREPARESELECTITEM, {kPanelPage + box}, items, refusal};
    };
    const RefusedInput cases[] = {
        panel(1080, {{1273, "-1"}}, "「ポイントサウンドCH指定(0-1)」には、0 以上を指定して下さい。"),
        panel(1081, {{1275, ""}}, "「レイヤー」を指定して下さい。"),
        panel(1085, {{1277, "-2147483649"}}, "「レイヤー」には、0 以上を指定して下さい。"),
        panel(1085, {{1277, "5"}, {1276, "-1"}}, "「ポイント画像」には、-1 を指定できません。"),
        panel(1078, {{1272, "1"}}, "「状態数」には、2 以上を指定して下さい。"),
        panel(1078, {{1272, ""}}, "「状態数」を指定して下さい。"),
        // The registration condition is the dialog's own, "-1" in it the line's mark of none.
        {runPrepareSelectItemDialog,
         CMD_PREPARESELECTITEM,
         {1080},
         {{1271, "1"}, {1478, "1"}, {1743, "1"}, {1755, "1"}, {kPanelPage + 1270, "p.zup"}, {1272, "-1"}},
         "登録条件に -1 は指定できません。"},
    };
    expectRefusals(view, cases);
}

TEST_F(NewLine, ACheckBoxTakesItsSizeFromItsPictureAndAPlainNumberForARegister) {
    const std::vector<std::uint8_t> pixels(80 * 12 * 4);
    const char* picture = editor.folder.write("box.png", encodePng(pixels.data(), 80, 12));
    const FCString text = add(runPrepareSelectItemDialog, CMD_PREPARESELECTITEM, [&](DrivenDialog& d) {
        for (const int item : {1271, 1478, 1743, 1755})
            d.type(item, 1);
        d.choose(kPages, 3);
        mend(d, "チェックボックスの", kCheckBoxPage + 1270, picture);
        EXPECT_EQ(d.text(1740) + "x" + d.text(1698), "20x12");
        d.type(kCheckBoxPage + 1270, "c.zup");
        d.tick(kCheckBoxPage + 1079);
        d.type(kCheckBoxPage + 1272, 12);
        d.ok();
    });
    EXPECT_TRUE(text.startsWith("0,49160,1,1,1,1,-1,c.zup,0,128,100000012,-1,-1,0,")) << text.c_str();
}

TEST_F(NewLine, ACheckBoxRefusesARegisterThatWouldReadBackAsAnother) {
    for (const char* typed : {"R-5", "S-5", "R100000000", "R99999999999"}) {
        add(runPrepareSelectItemDialog, CMD_PREPARESELECTITEM, [&](DrivenDialog& d) {
            for (const int item : {1271, 1478, 1743, 1755})
                d.type(item, 1);
            d.choose(kPages, 3);
            d.type(kCheckBoxPage + 1270, "c.zup");
            d.tick(kCheckBoxPage + 1079);
            d.type(kCheckBoxPage + 1272, typed);
            EXPECT_TRUE(refusalOf(d).starts_with("「レジスタを参照する」の指定が正しくありません。")) << typed;
        });
    }
}

TEST_F(NewLine, ASliderTakesANumberOrARegisterThatReopensAsTyped) {
    const auto slider = [&](const char* minimum, const DialogScript& then) {
        return add(runPrepareSelectItemDialog, CMD_PREPARESELECTITEM, [&](DrivenDialog& d) {
            for (const int item : {1271, 1478, 1743, 1755})
                d.type(item, 1);
            d.choose(kPages, 4);
            d.type(kSliderPage + 1270, "b.zup");
            d.type(kSliderPage + 1271, "t.zup");
            d.type(kSliderPage + 1278, minimum);
            then(d);
        });
    };
    // Read as 0, 8, a wrapped register, another register, or a number that would reopen as a register.
    for (const char* typed : {"a;b", "8x", "-2147483649", "R-5", "R12x", "R2147483648", "150000000"}) {
        slider(typed, [&](DrivenDialog& d) {
            EXPECT_TRUE(refusalOf(d).starts_with("「最小値」の指定が正しくありません。")) << typed;
        });
    }
    const std::pair<const char*, const char*> kept[] = {
        {"-5", ",-5,"}, {"R12", ",100000012,"}, {"99999999", ",99999999,"}};
    for (const auto& [typed, stored] : kept) {
        const FCString text = slider(typed, [](DrivenDialog& d) { d.ok(); });
        EXPECT_TRUE(text.contains(stored)) << typed << ": " << text.c_str();
    }
}

TEST_F(NewLine, SelectionsNeedTheirRegisterAndLayers) {
    EXPECT_EQ(add(runExecSelectItemDialog, CMD_EXECSELECTITEM,
                  [](DrivenDialog& d) {
                      mend(d, "返値を", 1272, "10");
                      mend(d, "例外時に", 1277, "30");
                      mend(d, "例外時に", 1278, "39");
                      d.ok();
                  }),
              "0,-1,10,-1,-1,-1,-1,30,39,31");
    EXPECT_EQ(add(runControlSelectItemDialog, CMD_CTRLSELECTITEM,
                  [](DrivenDialog& d) {
                      mend(d, "操作するアイテムＩＤ", 1270, "R4");
                      mend(d, "操作するアイテムが", 1478, "30");
                      d.tick(1126);
                      d.click(1586);
                      d.type(1271, 16);
                      mend(d, "移動条件を", 1162, "R1!=0");
                      mend(d, "状態IDは", 1271, "5");
                      d.ok();
                  }),
              "R4,30,80,R1≠0");
}

TEST_F(NewLine, AViewDefinitionFollowsItsBaseAndIsNeverRun) {
    const ProjectPaths& paths = editor.project().paths();
    const FCString text = add(runPrepareViewDialog, CMD_PREPAREVIEW, [&](DrivenDialog& d) {
        d.type(1271, "setup.exe");
        d.click(1412);
        EXPECT_TRUE(d.text(kHintItem).contains("プログラム"));
        d.type(1271, "a.lyt");
        d.click(1412);
        EXPECT_TRUE(d.text(kHintItem).startsWith(paths.toGamePath("a.lyt")));
        d.tick(1078);
        dropFiles(d, {std::string(paths.toGamePath("a.lyt"))}, 1271);
        d.ok();
    });
    EXPECT_EQ(text, "0,1,game\\a.lyt");
}

TEST_F(NewLine, AMarkNeedsPatternsAndAFrameIsOfferedAgain) {
    add(runSetHitWaitMarkDialog, CMD_SETHITWAITMARK, [](DrivenDialog& d) {
        dropFiles(d, {"C:\\mark.txt"});
        EXPECT_EQ(d.text(kHintItem), "zupファイル以外はドロップできません");
        d.type(1270, "mark.zup");
        d.type(1271, 0);
        mend(d, "パターン数が", 1271, "2");
    });
    add(runSetMessageFrameDialog, CMD_SETMESSAGEFRAME, [](DrivenDialog& d) {
        d.type(1146, "R5");
        d.ok();
    });
    add(runSetMessageFrameDialog, CMD_SETMESSAGEFRAME,
        [](DrivenDialog& d) { EXPECT_GE(d.findCbString(1146, "R5"), 0); });
}

TEST_F(NewLine, ATickedFrameTimeIsNeverTheStandardOne) {
    // The standard time is the box unticked; a ticked -1 would reopen so.
    const FCString text = add(runSetMessageFrameDialog, CMD_SETMESSAGEFRAME, [](DrivenDialog& d) {
        d.tick(1079);
        d.type(1272, "-2");
        mend(d, "「表示時間」には、0 以上を指定して下さい。", 1272, "-1");
        mend(d, "「表示時間」には、0 以上を指定して下さい。", 1272, "0");
        d.ok();
    });
    EXPECT_EQ(text, "0,0,0");
}

}  // namespace

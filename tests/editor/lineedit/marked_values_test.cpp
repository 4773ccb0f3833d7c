// A box and the values that it switches on are stored as one: a line holds a mark in place of the values, and reads the
// mark back as the box in its other state. Typed into the values, the mark is refused with a word that names the box,
// where the line would otherwise reopen changed.
#include <algorithm>
#include <utility>
#include <vector>

#include "editor/lineedit/command_table.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/sample_lines.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

struct MarkedValue {
    CommandType type;
    CommandForm form;
    std::vector<std::pair<int, bool>> boxes;  ///< set so before typing
    std::vector<std::pair<int, const char*>> typed;
    const char* refusal;  ///< a part of what the dialog says; null where the line is stored
    const char* stored = nullptr;
    const char* sample = "";  ///< the start of the sample line's text, where a command has several
};

const MarkedValue kCases[] = {
    // An area without a width is the whole CG; an unticked box keeps the area.
    {CMD_CTRLHANDYCAM, CommandForm::HandycamPicture, {}, {{1786, "0"}}, "「CG全体を対象にする」の印です。"},
    {CMD_CTRLHANDYCAM, CommandForm::HandycamPicture, {}, {{1786, "w"}}, "「CG全体を対象にする」の印です。"},
    {CMD_CTRLHANDYCAM, CommandForm::HandycamPicture, {}, {{1786, ""}}, "を指定して下さい。"},
    {CMD_CTRLHANDYCAM, CommandForm::HandycamPicture, {}, {{1786, "-5"}}, nullptr, "1,7,10,20,-5,200"},
    // A layer or sprite of -1 is every mark shown, or every mark of the layer.
    {CMD_CLEARMANPU, CommandForm::Usual, {}, {{1813, "-1"}}, "「表示されている全ての漫符を消去」の印です。"},
    {CMD_CLEARMANPU, CommandForm::Usual, {}, {{1815, "-1"}}, "「対象レイヤーの全ての漫符を消去」の印です。"},
    {CMD_CLEARMANPU, CommandForm::Usual, {}, {{1813, "-5"}}, nullptr, "1,-5,2"},
    // A size of 0 is the whole file, and so is a negative one.
    {CMD_PRECACHE,
     CommandForm::Usual,
     {},
     {{1271, "0"}},
     "「ファイルの先頭だけキャッシュする」に 0 は指定できません。"},
    {CMD_PRECACHE, CommandForm::Usual, {}, {{1271, "MB"}}, "に 0 は指定できません。"},
    {CMD_PRECACHE, CommandForm::Usual, {}, {{1271, ""}}, "を指定して下さい。"},
    {CMD_PRECACHE, CommandForm::Usual, {}, {{1271, "-5"}}, "には、1 以上を指定して下さい。"},
    // An animation of a message area ticked without its file.
    {CMD_DEFMESSAGEAREA, CommandForm::Usual, {{1079, true}}, {{1271, ""}}, "を指定して下さい。"},
    {CMD_DEFMESSAGEAREA, CommandForm::Usual, {{1080, true}}, {{1272, ""}}, "を指定して下さい。"},
    // No time-out is 0, no position -12345 on both axes, no background or question "*".
    {CMD_QUESTION, CommandForm::Usual, {{1088, true}}, {{1279, "0"}}, "には、1 以上を指定して下さい。"},
    {CMD_QUESTION, CommandForm::Usual, {{1090, true}}, {{1236, "-12345"}, {1253, "-12345"}}, "-12345, -12345 は指定"},
    {CMD_QUESTION, CommandForm::Usual, {}, {{1281, ""}}, "を指定して下さい。"},
    {CMD_QUESTION, CommandForm::Usual, {}, {{1281, "*"}}, "に * は指定できません。"},
    {CMD_QUESTION, CommandForm::Usual, {{1090, true}}, {{1236, "-12345"}, {1253, "0"}}, nullptr},
    // No point of interest is -12345 on both axes.
    {CMD_DEFCHARACTER,
     CommandForm::Usual,
     {{1080, true}},
     {{1237, "-12345"}, {1254, "-12345"}},
     "「注目点を設定する」に"},
    {CMD_ENTERCLIPVIEW,
     CommandForm::Usual,
     {{1587, true}, {1081, true}},
     {{1777, "-12345"}, {1778, "-12345"}},
     "「注目点"},
    // A ticked time left empty would be 0 ms.
    {CMD_ENTERCLIPVIEW, CommandForm::Usual, {{1772, true}}, {{1770, ""}}, "を指定して下さい。"},
    // An empty comment is never printed.
    {CMD_COMMENT, CommandForm::Usual, {}, {{1270, ""}}, "台本出力するコメントを入力して下さい。"},
    {CMD_COMMENT, CommandForm::Usual, {{1078, false}}, {{1270, ";表"}}, "; で始めることができません。"},
    {CMD_COMMENT, CommandForm::Usual, {}, {{1270, ";表"}}, nullptr, "//;;表"},
    // A slot of -1 has no sound; a sound without a condition is stored with none.
    {CMD_SETSYSTEMSOUND, CommandForm::Usual, {}, {{1270, "-1"}}, "に -1 は指定できません。使わない場合は"},
    {CMD_SETSYSTEMSOUND, CommandForm::Usual, {}, {{1270, "-2"}}, nullptr},
    {CMD_SETSYSTEMSOUND1, CommandForm::Usual, {}, {{1273, ""}}, "を指定して下さい。"},
    // The line keeps "*" for a description left empty.
    {CMD_SETSYSTEMSOUND1, CommandForm::Usual, {}, {{1274, "*"}}, "に * は指定できません。"},
    {CMD_SETSYSTEMSOUND1, CommandForm::Usual, {}, {{1272, "*"}}, "に * は指定できません。"},
    {CMD_SETSYSTEMSOUND1, CommandForm::Usual, {}, {{1272, "**"}}, nullptr},
    // A recollection's times are numbers, or the list's entry 0xFFFFFFFF, which is read as -1, the standard time.
    {CMD_DRAW, CommandForm::Usual, {}, {{11146, "8x"}}, "の指定が正しくありません。", nullptr, "300,-3"},
    {CMD_DRAW, CommandForm::Usual, {}, {{11147, "8x"}}, "の指定が正しくありません。", nullptr, "300,-3"},
    {CMD_DRAW,
     CommandForm::Usual,
     {},
     {{11146, "0xFFFFFFFF"}},
     nullptr,
     "300,-3,16711680,-1,0,0,0,0,0,0,0,5,400,0,529,0",
     "300,-3"},
    // A source without a width is no source, but where the clip at run time gives it.
    {CMD_DRAW, CommandForm::Usual, {{1042, true}}, {{1740, "0"}}, "には、1 以上を指定して下さい。", nullptr, "1234,9,"},
    {CMD_DRAW,
     CommandForm::Usual,
     {{1042, true}, {1082, true}},
     {{1740, "0"}},
     nullptr,
     "1234,9,0,500,0,0,0,0,0,0,0,-1,-1,262144,0,0",
     "1234,9,"},
    // A mask's start of 0, 0 is no start.
    {CMD_DRAW, CommandForm::Usual, {}, {{9530, "0"}, {9531, "0"}}, "に 0, 0 は指定できません。", nullptr, "1234,-1,"},
    {CMD_DRAW,
     CommandForm::Usual,
     {},
     {{9530, "0"}, {9531, "1"}},
     nullptr,
     "1234,-1,1,500,0,0,0,0,0,0,0,0,1,524352,3,0",
     "1234,-1,"},
    // A picture's ticked time emptied would be stored as 0, on a layer as well.
    {CMD_DRAW, CommandForm::Usual, {{1228, true}}, {{1227, ""}}, "を指定して下さい。"},
    {CMD_DRAWLAYER, CommandForm::Usual, {}, {{1227, ""}}, "を指定して下さい。"},
    // Loop points are kept as typed, and read as numbers of samples; the start may be a register.
    {CMD_PLAYMUSIC, CommandForm::Usual, {}, {{1271, "R-2147483649"}}, "の指定が正しくありません。"},
    {CMD_PLAYMUSIC, CommandForm::Usual, {}, {{1272, "8x"}}, "の指定が正しくありません。"},
    {CMD_PLAYMUSIC, CommandForm::Usual, {}, {{1270, "R7"}}, nullptr, "1000012,1000003,144,100,1,1,R7,4410,88200"},
    {CMD_PLAYMUSIC, CommandForm::Usual, {}, {{1270, "R-2147483649"}}, "の指定が正しくありません。"},
    {CMD_PLAYMUSIC, CommandForm::Usual, {}, {{1270, "R2147483648"}}, "の指定が正しくありません。"},
    {CMD_PLAYMUSIC, CommandForm::Usual, {}, {{1270, "2147483648"}}, "の指定が正しくありません。"},
    {CMD_PLAYMUSIC, CommandForm::Usual, {}, {{1270, "a;b"}}, "の指定が正しくありません。"},
    {CMD_PLAYMUSIC, CommandForm::Usual, {}, {{1270, "88200"}}, nullptr, "1000012,1000003,144,100,1,1,88200,4410,88200"},
    // A dialog's position of -12345 on both axes is the default one.
    {CMD_USERDIALOG,
     CommandForm::Usual,
     {{1079, true}},
     {{1274, "-12345"}, {1275, "-12345"}},
     "「表示位置を指定する」に -12345, -12345 は指定"},
    {CMD_USERDIALOG,
     CommandForm::Usual,
     {{1079, true}},
     {{1274, "-12345"}, {1275, "0"}},
     nullptr,
     "3,12,-12345,0,1,5000,1"},
    // A gallery call's numbers are numbers, an empty one being 0.
    {CMD_CGMODE, CommandForm::Usual, {{1612, true}}, {{1270, "8x"}}, "「open_regIndex0」には、整数を指定して下さい。"},
    {CMD_CGMODE,
     CommandForm::Usual,
     {{1612, true}},
     {{1270, "1"}, {1271, "2147483648"}},
     "「total_regIndex1」には、整数を"},
    {CMD_CGMODE, CommandForm::Usual, {{1596, true}}, {{1270, "a;b"}}, "「objId」には、整数を"},
    {CMD_CGMODE, CommandForm::Usual, {{1613, true}}, {{1270, "R-2147483649"}}, "「settingMode」には、整数を"},
    {CMD_CGMODE, CommandForm::Usual, {{1612, true}}, {{1270, ""}, {1271, "-3"}}, nullptr, "4,0,-3,0"},
    {CMD_CGMODE, CommandForm::Usual, {{1613, true}}, {{1270, "20"}, {1271, "a;b"}}, nullptr, "5,20,a;b,0"},
    // Registers are numbered from 0.
    {CMD_SETREG, CommandForm::Usual, {}, {{1270, "-1"}}, "には、0 以上を指定して下さい。"},
    {CMD_SETREG, CommandForm::Usual, {{1607, true}}, {{1270, "-12345"}}, "には、0 以上を指定して下さい。"},
    // A ticked row, slot, section or condition left empty would be stored as one that is off.
    {CMD_DEFCTRL,
     CommandForm::ControlLayout,
     {{1079, true}},
     {{1271, ""}},
     "「クイックセーブ[1]」の表示画像ファイルを指定"},
    {CMD_SETSYSTEMSOUND,
     CommandForm::Usual,
     {{1079, true}},
     {{1271, ""}},
     "「コントロールプロパティを開く」の効果音IDを"},
    {CMD_DEFLIB, CommandForm::Usual, {{1079, true}}, {{1271, ""}}, "「2」のライブラリ名を指定して下さい。"},
    {CMD_DEFMESSAGEAREA, CommandForm::Usual, {{1092, true}}, {{1278, ""}}, "「参照グループに含める」の間接参照定義"},
    {CMD_DEFMESSAGEAREA, CommandForm::Usual, {{1085, true}}, {{1280, ""}, {1281, ""}}, "「１」のfont か edge の色を"},
    {CMD_DEFMESSAGEAREA, CommandForm::Usual, {{1085, true}}, {{1280, "FF0000"}, {1281, ""}}, nullptr},
    {CMD_BLOCK, CommandForm::Usual, {}, {{1275, ""}}, "条件式を入力して下さい。"},
    {CMD_BLOCK, CommandForm::Usual, {}, {{1276, ""}}, nullptr, "7,33882224,9,R1＝2;,5,300,表,チ"},
    {CMD_ENTERANIMATION,
     CommandForm::Usual,
     {{1079, true}},
     {{1280, ""}},
     "「maskファイル名とみなす」の領域作成ファイル名"},
    {CMD_ENTERANIMATION, CommandForm::Usual, {{1079, false}}, {{1280, ""}}, nullptr},
    // A control without its opening animation; a property row without a MID of 0 or more is no row.
    {CMD_DEFCTRL2, CommandForm::Usual, {{1078, true}}, {{1273, ""}}, "「op-anime」を指定して下さい。"},
    {CMD_DEFCTRL2, CommandForm::Usual, {}, {{1513, "-1"}}, "「MID」には、0 以上を指定して下さい。"},
    // A character's position is a number or "n/a"; a move time is kept in 16 bits, 0 or less being the standard; a
    // fade's below -1 would open as the standard; a ticked correction left empty would be none.
    {CMD_C_ENTER, CommandForm::Usual, {}, {{1273, "8x"}}, "の指定が正しくありません。"},
    {CMD_C_ENTER, CommandForm::Usual, {}, {{1272, "8x"}}, "の指定が正しくありません。"},
    {CMD_C_ENTER, CommandForm::Usual, {}, {{1272, "65536"}}, "の指定が正しくありません。"},
    {CMD_C_ENTER, CommandForm::Usual, {{1078, true}}, {{1276, ""}, {1277, ""}}, "の補正値を指定して下さい。"},
    {CMD_ENTERCHARACTERS, CommandForm::Usual, {}, {{1272, "a"}}, "の指定が正しくありません。"},
    {CMD_ENTERCHARACTERS, CommandForm::Usual, {{1078, true}}, {{1274, ""}, {1275, ""}}, "の補正値を指定して下さい。"},
    {CMD_FACEUP, CommandForm::Usual, {}, {{1280, "8x"}}, "の指定が正しくありません。"},
    // An end pattern is kept only with both ids 0 or more.
    {CMD_EXITPARAx2, CommandForm::Usual, {{1079, true}}, {{1271, "-1"}}, "には、0 以上を指定して下さい。"},
    // A movie loop's count of -1 is endless, which another count below 1 would become.
    {CMD_CTRLMOVIE, CommandForm::Usual, {{1078, true}}, {{1270, "0"}}, "には、1 以上か、繰り返し続ける -1 を"},
};

class MarkedValues : public testing::Test {
protected:
    MarkedValues() { defineWhatSampleLinesUse(editor.project().paths()); }

    ScriptedBoxes boxes;
    TestEditor editor;
    TestSceneView view{editor};
};

TEST_F(MarkedValues, AreRefusedWithAWordOrStoredAsTyped) {
    const LineList samples = sampleLines();
    for (const MarkedValue& c : kCases) {
        SCOPED_TRACE(testing::Message() << commandName(c.type) << " " << (c.typed.front().second));
        const auto sample = std::ranges::find_if(samples, [&](const Line& line) {
            return line.type == c.type && editableForm(line) == c.form && line.text.startsWith(c.sample);
        });
        const auto row = std::ranges::find_if(
            commandDialogs(), [&](const CommandDialogRow& r) { return r.type == c.type && r.form == c.form; });
        ASSERT_TRUE(sample != samples.end() && row != commandDialogs().end());
        view.document().load(sampleScene({&*sample, 1}));
        const auto stored =
            driveCommandDialog(row->run, CommandEditParam::forRow(view, kFirstSampleRow), [&](DrivenDialog& d) {
                for (const auto& [id, ticked] : c.boxes)
                    d.tick(id, ticked);
                for (const auto& [id, text] : c.typed)
                    d.type(id, text);
                d.ok();
                if (!c.refusal)
                    return;
                // A dialog without a hint strip refuses in a box.
                const FCString said = d.item(kHintItem) ? d.multilineText(kHintItem) : boxes.lastText();
                EXPECT_TRUE(d.isOpen());
                EXPECT_TRUE(said.contains(c.refusal)) << said.c_str();
                d.cancel();
            });
        EXPECT_EQ(stored.has_value(), !c.refusal);
        if (stored && c.stored) {
            EXPECT_EQ(stored->text, c.stored);
        }
    }
}

// OK reads only the page of system sounds that is shown, so a page is refused as OK refuses it before it is left.
TEST_F(MarkedValues, AreRefusedOnAPageBeforeItIsLeft) {
    constexpr int kPage = 1146;
    constexpr int kFirstUsed = 1078;
    constexpr int kFirstSound = 1270;
    const struct {
        const char* typed;
        const char* refusal;  ///< null where the page turns
    } cases[] = {
        {"-1", "に -1 は指定できません。使わない場合は"},
        {"8x", "の指定が正しくありません。"},
        {"2147483648", "の指定が正しくありません。"},
        {"", "の効果音IDを指定して下さい。"},
        {"25", nullptr},
    };
    const LineList samples = sampleLines();
    const auto sample = std::ranges::find_if(samples, [](const Line& line) { return line.type == CMD_SETSYSTEMSOUND; });
    const auto row =
        std::ranges::find_if(commandDialogs(), [](const CommandDialogRow& r) { return r.type == CMD_SETSYSTEMSOUND; });
    ASSERT_TRUE(sample != samples.end() && row != commandDialogs().end());
    view.document().load(sampleScene({&*sample, 1}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        driveCommandDialog(row->run, CommandEditParam::forRow(view, kFirstSampleRow), [&](DrivenDialog& d) {
            d.tick(kFirstUsed);
            d.type(kFirstSound, c.typed);
            d.choose(kPage, 1);
            EXPECT_EQ(d.cbCurSel(kPage), c.refusal ? 0 : 1);
            if (c.refusal) {
                EXPECT_TRUE(d.multilineText(kHintItem).contains(c.refusal)) << d.multilineText(kHintItem).c_str();
                EXPECT_STREQ(d.text(kFirstSound).c_str(), c.typed);
            } else {
                d.choose(kPage, 0);
                EXPECT_STREQ(d.text(kFirstSound).c_str(), c.typed);
            }
            d.cancel();
        });
    }
}

// An evaporation's item is edited in a dialog of its own, whose numbers are read as the line's are.
TEST_F(MarkedValues, AreRefusedInAnEvaporationsItem) {
    constexpr int kEditFirstItem = 1636;
    constexpr int kFirstTime = 1278;
    const LineList samples = sampleLines();
    const auto sample =
        std::ranges::find_if(samples, [](const Line& line) { return line.type == CMD_PREPAREEVAPORATION; });
    const auto row = std::ranges::find_if(commandDialogs(),
                                          [](const CommandDialogRow& r) { return r.type == CMD_PREPAREEVAPORATION; });
    ASSERT_TRUE(sample != samples.end() && row != commandDialogs().end());
    view.document().load(sampleScene({&*sample, 1}));
    driveCommandDialog(row->run, CommandEditParam::forRow(view, kFirstSampleRow), [&](DrivenDialog& d) {
        d.click(kEditFirstItem, [](DrivenDialog& item) {
            item.type(kFirstTime, "8x");
            item.ok();
            EXPECT_TRUE(item.isOpen());
            EXPECT_TRUE(item.multilineText(kHintItem).contains("の指定が正しくありません。"))
                << item.multilineText(kHintItem).c_str();
            item.cancel();
        });
        d.cancel();
    });
}

}  // namespace

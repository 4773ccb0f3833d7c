/*
 * Checks the conversions between what a user types or a line stores and the values behind it:
 * register ids, times, colours, numbered paths, expressions, fonts and layer filters. Reading is
 * lenient, turning bad text into some number, so separate predicates tell whether a text really
 * means what it reads as. The font and filter cases check the text in both directions.
 */
#include "editor/model/commands/value_texts.h"

#include <gtest/gtest.h>

#include "editor/model/commands/font_spec.h"
#include "editor/model/commands/layer_filter_entry.h"
#include "tests/support/printers.h"

// R numbers start at 100000000 and S numbers at 200000000, so 199999999 is the last R. Leading
// blanks and lower case are accepted; text without a number gives 0.
TEST(ValueTexts, NameRegistersByTheirRange) {
    const std::pair<const char*, int> typed[] = {
        {" r12", 100000012}, {"S5", 200000005}, {"0x10", 16}, {"x1", 0}, {"", 0}};
    for (const auto& [text, id] : typed)
        EXPECT_EQ(parseIdText(text), id) << text;
    EXPECT_EQ(idText(199999999), "R99999999");
    EXPECT_EQ(idText(200000000), "S0");
    EXPECT_EQ(idText(99999999), "99999999");
}

// R100000000 would land on 200000000, which is S0. S1947483648 would reach 2147483648, one more
// than an int holds.
TEST(ValueTexts, TellARegisterThatWouldReadBackAsAnother) {
    const std::pair<const char*, bool> typed[] = {
        {"12", true},          {"R99999999", true},    {"S0", true},
        {"150000000", true},   {"R-5", false},         {"S-5", false},
        {"R100000000", false}, {"S1947483648", false}, {"R99999999999", false},
        {"0xFFFFFFFF", false}, {"R12x", false},        {"8x", false},
        {"-5", false},         {"R", false},
    };
    for (const auto& [text, names] : typed)
        EXPECT_EQ(namesItsRegister(text), names) << text;
}

// Minutes count 60000 and seconds 1000: 60000 + 2000 + 3 is 62003. Colours keep red in the lowest
// byte but are written red first. Each * takes the last four digits of 12345.
TEST(ValueTexts, ReadAndWriteTimesColoursAndPatterns) {
    EXPECT_EQ(parseTimeText("1'2'3"), 62003);
    EXPECT_EQ(parseTimeText("1'2"), 62000);
    EXPECT_EQ(parseTimeText("-1"), -1);
    EXPECT_EQ(timeText(62003), "1分2秒3");
    EXPECT_EQ(colorToHexText(0x33220A), "0a2233");
    EXPECT_EQ(hexTextToColor("0A2233"), 0x33220Au);
    EXPECT_EQ(numberedPath("a*_*", 12345, 4), "a2345_2345");
}

// The longest negative time adds up to -2147483648, the smallest int; its positive twin is one too
// large and is refused.
TEST(ValueTexts, ATimeTextIsOneThatReadsAsTheTimeItIs) {
    const std::pair<const char*, bool> typed[] = {
        {"", true},         {"24500", true},           {"0'24'500", true},      {"1'2", true},
        {"-1", true},       {"-35791'-23'-648", true}, {"a;b", false},          {"8x", false},
        {"1'2'3'4", false}, {"1''3", false},           {"35791'23'648", false}, {"2147483648", false},
        {"0'0'a", false},   {"1.5'0'0", false},
    };
    for (const auto& [text, isTime] : typed)
        EXPECT_EQ(isTimeText(text), isTime) << text;
}

// There is no precedence: 2+3*4 is (2+3)*4. An operator with nothing after it changes nothing.
TEST(ValueTexts, EvaluateFromLeftToRight) {
    const std::pair<const char*, int> cases[] = {{"2+3*4", 20}, {"10/0+5", 10}, {"7", 7}, {"3+-2", 5},
                                                 {"-5+2", -3},  {"4-", 4},      {"", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(evaluateExpression(text), value) << text;
}

TEST(FontSpec, ReadsOneFontAfterAnother) {
    EXPECT_EQ(FontSpec().toText(), "ＭＳ Ｐゴシック,0,400,20,18,128,2,0,16777215");
    // Reading takes the font's fields off the front of the text, which lets the second call find
    // the next font. The empty field after 1024 is skipped.
    FCString text = FCString("明朝,1024,,700,30,28,128,1,255,0,") + FontSpec().toText();
    EXPECT_EQ(FontSpec::fromText(text), (FontSpec{"明朝", 1024, 700, 30, 28, 128, 1, 255, 0}));
    EXPECT_EQ(FontSpec::fromText(text), FontSpec());
}

TEST(LayerFilterEntry, DescribesItsText) {
    const std::pair<const char*, const char*> cases[] = {{"1;10;20;0;300", "左右反転10,20-(全幅x300)"},
                                                         {"4;3;9;0;0", "ぼかし 3x3"},
                                                         {"6;2;255;0;0", "ソース色 XOR 0x0000ff"},
                                                         {"9;0;0;0;0", "未知 ID:9"}};
    // With true, fromText first takes a leading number, here 7, which toText(false) leaves out
    // again. A width of 0 is described as the full width.
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(LayerFilterEntry::fromText(text, false).describe(), shown);
        EXPECT_EQ(LayerFilterEntry::fromText(FCString("7;") + text, true).toText(false), text);
    }
}

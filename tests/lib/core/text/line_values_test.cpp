/*
 * Checks lineValueRefusal, which gives nothing for a value that a line can hold and return
 * unchanged, and otherwise a sentence for the user with the field, the value and the reason.
 */
#include "lib/core/text/line_values.h"

#include <gmock/gmock.h>

namespace {

TEST(LineValues, SayWhyAFieldWouldNotGiveAValueBack) {
    // A backslash can also be the second byte of a character.
    constexpr LineField kField{
        .name = "説明", .separators = ";", .skipped = " \t", .trimmed = " \t\\", .quotes = "\"'", .longest = 8};
    // A quote at one end only is kept; just the same quote at both ends is refused, since reading
    // would strip the pair. Line breaks and tabs appear as blanks in the quoted value.
    const struct {
        const char* value;
        const char* refusal;  // a part of it; null: given back
    } cases[] = {
        {"表示", nullptr},
        {"", nullptr},
        {"12345678", nullptr},
        {"\"a", nullptr},
        {"a\"", nullptr},
        {"\"", nullptr},
        {"表", nullptr},  // 95 5C
        {"a\\", "説明「a\\」は、区切り文字の \\ で終えることはできません。"},
        {"a;b", "説明「a;b」には、区切り文字の ; を使用できません。"},
        {"a\r\nb", "説明「a  b」には、改行を使用できません。"},
        {" a", "説明「 a」は、空白で始めることはできません。"},
        {"a\t", "説明「a 」は、タブで終えることはできません。"},
        {"\"a\"", "説明「\"a\"」は、\" で始めて \" で終えることはできません。"},
        {"'表'", "で始めて ' で終えること"},
        {"123456789", "説明「123456789」は、半角で8文字（全角で4文字）までです。"},
        {"ab\x95", "最後の文字が欠けています"},
    };
    for (const auto& c : cases) {
        const std::optional<FCString> refusal = lineValueRefusal(c.value, kField);
        if (c.refusal)
            EXPECT_THAT(refusal.value_or("(none)").c_str(), testing::HasSubstr(c.refusal)) << c.value;
        else
            EXPECT_EQ(refusal, std::nullopt) << c.value;
    }
}

TEST(LineValues, QuoteAValueWithoutTheLeadByteThatLacksItsSecond) {
    // Quoted, the lone byte would take the closing bracket, or what follows it, into a character.
    constexpr LineField kField{.name = "名前", .separators = ";"};
    // In the last row the semicolon cannot be the second byte of a character, so 81 is incomplete
    // although text follows. That reason comes before the separator, which is refused as well.
    const struct {
        const char* value;
        const char* refusal;
    } cases[] = {
        {"a\x81", "名前「a」は、最後の文字が欠けています。文字を入力し直してください。"},
        {"表\x95", "名前「表」は、最後の文字が欠けています。文字を入力し直してください。"},
        {"\x81;b", "名前「;b」は、最後の文字が欠けています。文字を入力し直してください。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineValueRefusal(c.value, kField).value_or("(none)"), c.refusal) << testing::PrintToString(c.value);
}

}  // namespace

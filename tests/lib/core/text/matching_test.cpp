/*
 * Checks wildcard comparison, markup in texts and keys of several parts by tables of examples.
 * Many rows use characters whose second byte equals a plain sign or letter, which a search by
 * bytes would mistake.
 */
#include <gtest/gtest.h>

#include "lib/core/text/compare_strings.h"
#include "lib/core/text/markup.h"
#include "lib/core/text/text_records.h"
#include "tests/support/printers.h"

namespace {

TEST(CompareStrings, MatchesPlainTextsAndWildcards) {
    constexpr unsigned kNoCase = UxCompareStrings::IgnoreCase, kContains = UxCompareStrings::Contains;
    // A pattern with wildcards is tied to the start of the text but not to its end, so ab*cd takes
    // abcdX; without wildcards the whole text must agree. ア and ヂ differ only in 41 and 61, the
    // codes of A and a, so ignoring case must not touch second bytes.
    const struct {
        const char* pattern;
        unsigned options;
        std::vector<const char*> matching, others;
    } cases[] = {
        {"ab*cd", 0, {"abcd", "abXcd", "abcdX"}, {"Xabcd", "abc"}},
        {"*a?c", 0, {"abc", "Xa表c"}, {"ac"}},
        {"a?c", 0, {"abc", "ac"}, {"bac"}},
        {"??", 0, {"表a", "abc"}, {"表"}},
        {"*\\", 0, {"a\\"}, {"表"}},
        {"アB*", kNoCase, {"アbc"}, {"ヂb"}},
        {"ab", 0, {"ab"}, {"abc", "AB"}},
        {"ab", kNoCase | kContains, {"xABx"}, {"アb"}},
    };
    UxCompareStrings compare;
    for (const auto& c : cases) {
        compare.options = c.options;
        compare.setPattern(c.pattern, UxCompareStrings::Wildcard);
        for (const char* text : c.matching)
            EXPECT_TRUE(compare.matches(text)) << c.pattern << " on " << text;
        for (const char* text : c.others)
            EXPECT_FALSE(compare.matches(text)) << c.pattern << " on " << text;
    }
}

TEST(Markup, ColourLastsAndStyleDoesNot) {
    constexpr auto kAuto = MarkupRun::kAutoColor;
    // Colours are written as red, green, blue and stored as COLORREF, so 0xFF8001 becomes
    // 0x0180FF. Each bracket sets the style anew, while a colour lasts until -1.
    const struct {
        const char* text;
        std::vector<MarkupRun> runs;
    } cases[] = {
        {"a【0xFF8001,b】表【U i】c【-1】d", {{"a"}, {"表", 0x0180FF, 1}, {"c", 0x0180FF, 6}, {"d"}}},
        {"【0x0000FF】【b,x】a", {{"a", 0xFF0000, 1}}},
        {"＝y】【b", {{"＝y】", kAuto, 0}}},  // 81 81 79 holds the bytes of an opening bracket
        {"【-1】", {}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(parseMarkup(c.text) == c.runs) << c.text;
    // The second byte of ー is that of the opening bracket chosen here.
    EXPECT_TRUE(parseMarkup("ー[b]x", "[", "]") == (std::vector<MarkupRun>{{"ー"}, {"x", kAuto, 1}}));
}

TEST(QuadKey, ParsesAndOrders) {
    const auto key = [](const char* description) {
        UxQuadKey parsed;
        parsed.parse(2, description);
        return parsed;
    };
    EXPECT_EQ(key("1, 2,,0x10, a,b"), (UxQuadKey{2, {1, 2, 0, 16}, "a,b"}));
    // A star among the numbers voids the whole key, while a star as the text only leaves it
    // without one.
    EXPECT_EQ(key("*,2,3,4,a"), key(nullptr));
    EXPECT_EQ(key("1,2,3,4,*").textOrNull(), nullptr);
    EXPECT_LT(key("1,-1,0,0,z"), key("1,0,0,0,a"));
    // By their codes B would come before a, so the texts are compared without case.
    EXPECT_LT(key("1,0,0,0,a"), key("1,0,0,0,B"));
}

}  // namespace

/*
 * Checks text functions that work on Shift-JIS bytes, where the second byte of a two-byte
 * character can equal an ASCII character or a lead byte. Small tables go through searching,
 * cutting, splitting and case mapping, and the expected offsets count bytes. The tests share no
 * state.
 */
#include "lib/core/text/shift_jis.h"

#include <gtest/gtest.h>

namespace {

using Parts = std::vector<std::string_view>;

TEST(ShiftJis, SearchesNeverMatchHalfACharacter) {
    // 表 ends in a backslash, チ and ～ in a back quote, and る in a byte that could lead.
    const struct {
        const char* text;
        const char* wanted;
        std::size_t first;
        std::size_t last;
    } cases[] = {
        {"表\\表\\表", "\\", 2, 5}, {"チ～", "`", sjis::npos, sjis::npos},   {"るるA", "A", 4, 4},
        {"るるる", "る", 0, 4},     {"＝＝@", "　", sjis::npos, sjis::npos},  // 81 81 81 81 40 holds the bytes of a
                                                                              // wide space
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sjis::find(c.text, c.wanted), c.first);
        EXPECT_EQ(sjis::findFirstOf(c.text, c.wanted), c.first);
        EXPECT_EQ(sjis::findLast(c.text, c.wanted), c.last);
        EXPECT_EQ(sjis::findLastOf(c.text, c.wanted), c.last);
    }
    EXPECT_FALSE(sjis::endsWith("表", "\\"));
    EXPECT_FALSE(sjis::containsChar("表", '\\'));
}

TEST(ShiftJis, CutsBetweenCharacters) {
    EXPECT_EQ(sjis::truncate("るる", 3), "る");
    EXPECT_EQ(sjis::truncate("るる", 9), "るる");
    EXPECT_EQ(sjis::previous("るるA", 5), 4u);
    EXPECT_EQ(sjis::previous("るるA", 4), 2u);
    // ァ is 83 40, so trimming the set byte by byte would also take the @ (40) and then the second
    // half of ァ.
    EXPECT_EQ(sjis::trim("　 ァ@　", " 　"), "ァ@");
    EXPECT_EQ(sjis::split("チ``～`", "`"), (Parts{"チ", "", "～", ""}));
    EXPECT_EQ(sjis::split("a、b、c", "、", 2), (Parts{"a", "b、c"}));
    EXPECT_EQ(sjis::splitLines("a\r\n\nb\rc\n"), (Parts{"a", "", "b", "c"}));

    const struct {
        std::string_view text;
        std::string_view mark;
        std::string_view taken;
        std::string_view rest;
    } takes[] = {{"表\\x\\y", "\\", "表", "x\\y"}, {"チ", "`", "チ", ""}, {"【】b", "【】", "", "b"}};
    // A mark that is not found yields the whole text and an empty rest; the ` that ends チ does not
    // count as found.
    for (const auto& c : takes) {
        std::string_view rest = c.text;
        EXPECT_EQ(sjis::takeUntil(rest, c.mark), c.taken) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

TEST(ShiftJis, CaseLeavesTrailBytesAlone) {
    // ア is 83 41 and ヂ is 83 61, so lowering 41 (A) to 61 (a) byte by byte would turn one into the
    // other.
    EXPECT_EQ(sjis::toLower("アAヂ"), "アaヂ");
    EXPECT_TRUE(sjis::equalsIgnoringCase("アa", "アA"));
    EXPECT_FALSE(sjis::equalsIgnoringCase("ア", "ヂ"));
}

}  // namespace

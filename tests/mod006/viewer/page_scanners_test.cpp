/*
 * Feeds short pieces of page text to the scanners and compares what they take out. The scanners
 * that take pieces and rows are called repeatedly on one FCString, and each call goes on where the
 * last one stopped, so the order of calls within a test matters. Results come back through an out
 * parameter or an array of cells, while the return value says whether, or how many, were found.
 */
#include "mod006/viewer/data/page_scanners.h"

#include <gtest/gtest.h>

#include "tests/mod006/viewer/post_fixture.h"

namespace {

TEST(PageScanners, CleanTagsAsTheFirstTagAndEveryCopyOfItGo) {
    // "a<b>c</b><b>d" first loses both copies of "<b>", leaving "ac</b>d", then "</b>". In the
    // fourth case removing "<b>" leaves "x<ay>z", whose "<ay>" goes next. A "<" that never closes
    // takes the rest with it.
    const struct {
        const char* text;
        unsigned flags;
        const char* cleaned;
        const char* atCursor;
    } cases[] = {
        {"a<b>c</b><b>d", 0, "acd", "acd"},
        {"x<y", 0, "x", "x"},
        {"<td class=\"v\">表示</td>", 0, "表示", "表示"},
        // A "<" inside a tag: the copies of the first tag go first, and what is left closes later.
        {"<b>x<a<b>y>z", 0, "xz", "xz"},
        {"　 ０．５<br>ＡＢ", 0x81, "  0.5AB", "0.5AB"},
        {"<P>ABC</P>", 0x2, "abc", "abc"},
        {"ソ表ダ", 1, "\xBF\x95\x5C\xC0\xDE", "\xBF\x95\x5C\xC0\xDE"},
    };
    for (const auto& c : cases) {
        FCString text(c.text);
        // The cursor starts at the end, so a correct rest() proves that the cleaning places it.
        // With 0x81 the two leading blanks stay in the text but lie before the cursor.
        text.seek(text.length());
        cleanPageText(text, c.flags);
        EXPECT_EQ(text, c.cleaned) << c.text;
        EXPECT_EQ(text.rest(), c.atCursor) << c.text;
    }
}

TEST(PageScanners, TakeThePiecesBetweenBreaks) {
    FCString text("12.3<br>45<br /><b>6</b><br><br>");
    FCString piece;
    ASSERT_TRUE(takeBrPiece(piece, text));
    EXPECT_EQ(piece, "12.3");
    ASSERT_TRUE(takeBrPiece(piece, text));
    EXPECT_EQ(piece, "45");
    ASSERT_TRUE(takeBrPiece(piece, text));
    EXPECT_EQ(piece, "6");
    // Two breaks in a row enclose an empty piece, which still counts as found.
    ASSERT_TRUE(takeBrPiece(piece, text));
    EXPECT_EQ(piece, "");
    EXPECT_FALSE(takeBrPiece(piece, text));
}

TEST(PageScanners, ReadTableRowsCellByCell) {
    FCString table("<tr><th>h</th><td>1</td><td x>2<i>!</i></td></tr><tr><td>3</td></tr><tr><td>4</td>");
    // The old contents show that cells beyond the row's last one are emptied.
    FCString cells[3] = {"old", "old", "old"};
    EXPECT_EQ(readTableRow(table, cells, 3), 2);
    EXPECT_EQ(cells[0], "1");
    EXPECT_EQ(cells[1], "2<i>!</i>");
    EXPECT_EQ(cells[2], "");
    EXPECT_EQ(readTableRow(table, cells, 3), 1);
    EXPECT_EQ(cells[0], "3");
    EXPECT_EQ(readTableRow(table, cells, 3), 0) << "a row without its end";
    EXPECT_EQ(readTableRow(table, cells, 3), 0);

    FCString upper("<TR><TD>a</TD><TD>b</TD></TR>");
    // The capacity of 1 caps the count although the row has two cells.
    EXPECT_EQ(readTableRowUpper(upper, cells, 1), 1);
    EXPECT_EQ(cells[0], "a");

    FCString site("東京都港区</td><td>05月01日 10時00分</td><td>0.06</td></tr>");
    // Scanning starts inside a cell here, so the text before the first "</td>" is not taken.
    EXPECT_EQ(readTableRow(site, cells, 2, kRowOfCurrentCells), 2);
    EXPECT_EQ(cells[0], "05月01日 10時00分");
}

TEST(PageScanners, ReadNumbersWithExponentsWithinRange) {
    // An exponent counts only with its sign: "1.5E3" stays 1.5 while "1.5E+3" is 1500. Results
    // outside the range of a double become 0, not infinity.
    const std::pair<const char*, double> cases[] = {
        {"2.5E-2", 0.025},
        {"7", 7},
        {"1.5E3", 1.5},
        {"1.5E+3", 1500},
        {"1.5E+10", 1.5e10},
        {"1E+309", 0},
        {"1E+2147483647", 0},
        {"5E-400", 0},
        {"x", 0},
        {"1E+99999999999999999999", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(parseExpNumber(FCString(text)), value) << text;
}

TEST(PageScanners, ReadDashedStamps) {
    UxTimeCore time{std::uint64_t{0}};
    ASSERT_TRUE(parseDashedTime(time, FCString("2011-3-27-7-0-2")));
    EXPECT_EQ(written(time, 0), "2011-03-27 07:00:02.000=0");
    // Fields may be hexadecimal: 0x7DB is 2011.
    EXPECT_TRUE(parseDashedTime(time, FCString("0x7DB-4-1-0-0-0")));
    EXPECT_EQ(written(time, 0), "2011-04-01 00:00=0");
    // Day 0 is refused, and a refused text leaves the earlier time in place, as the last check
    // shows.
    EXPECT_FALSE(parseDashedTime(time, FCString("2011-4-0-0-0-0")));
    EXPECT_FALSE(parseDashedTime(time, FCString("garbage")));
    EXPECT_EQ(written(time, 0), "2011-04-01 00:00=0");
}

}  // namespace

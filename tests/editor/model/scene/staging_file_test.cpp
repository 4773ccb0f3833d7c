/*
 * Parses staging text into rows, writes rows back as text, and walks a staging file row by row.
 * The text holds an optional header with a version and the progress, then one line per row with
 * fields split by back-quotes, then CMD_TERMINATE. A child follows its parent on a line that
 * starts with @, and the parent's fifth field says how many children to take. One sample scene
 * serves both the byte-for-byte round trip and the walk, which reads it from a scratch folder.
 */
#include "editor/model/scene/staging_file.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

using Line = UxQuilletEditData;

FCString textOf(const Line& line) {
    FCString text;
    line.toText(text);
    return text;
}

/// The texts of the rows, children in brackets.
std::string outline(const LineList& lines) {
    // The recursion puts a row's children right after its text: a row "a" with the children b and
    // c gives "a(bc)".
    std::string text;
    for (const Line& line : lines)
        text += line.text.c_str() + (line.children.empty() ? "" : "(" + outline(line.children) + ")");
    return text;
}

// The trail byte of チ is a back-quote, and that of 表 a backslash.
const char kScene[] =
    "#102,3\n"
    "CMD_SYSTEM`0`0`67108864,2,-1,0`0`チ表`\n"
    "CMD_MESSAGE`5`-1`-1002438655,2,255,-2147483648`0`1,表nチ\\n～,\\`太郎.チ\\n\n"
    "CMD_COMMENTGROUP`-1`0`67108864,2,-1,0`2``\n"
    "@CMD_COMMENT`-1`0`335544320,2,-1,0`0`a\\nb`\n"
    "@CMD_SELECTBRANCH`-1`0`67108864,2,-1,0`0``x\\ny\n"
    "CMD_FUTURE`1`2`67108864,2,-1,0`0`kept`too\n"
    "CMD_TERMINATE`-1`0`67108864,2,-1,0`0``\n";

// Six command lines become four rows, since two are children of the group. CMD_TERMINATE is no
// row, yet the writer puts it back.
TEST(StagingText, PassesThroughByteForByte) {
    const StagingFile file = parseStagingText(kScene);
    ASSERT_EQ(file.lines.size(), 4u);
    EXPECT_EQ(file.lines[0].text, "チ表");
    // The n after 表 must stay, although the byte before it equals a backslash. A real backslash
    // and n become a line break, and the lone backslash before the delimiter survives.
    EXPECT_EQ(file.lines[1].text, "1,表nチ\n～,\\");
    EXPECT_EQ(file.lines[1].text2, "太郎.チ\\n");
    // -1002438655 is 0xC4400001, and the 4 in bits 20 to 23 is the version.
    EXPECT_EQ(file.lines[1].version(), 4);
    EXPECT_EQ(file.lines[2].children[0].text, "a\\nb");
    EXPECT_EQ(file.lines[2].children[1].text2, "x\ny");
    EXPECT_EQ(file.lines[3].type, CMD_UNKNOWN);
    EXPECT_EQ(buildStagingText(file.lines, file.progress.value()), kScene);
}

// Old lines come back in the newest layout. Missing numbers become 0, hexadecimal and binary ones
// become decimal, a field beyond the known ones is dropped, and a comment line yields an empty
// command.
TEST(StagingText, UpgradesOlderLines) {
    const struct {
        const char* stored;
        const char* written;
    } cases[] = {
        {"CMD_WAIT`-1`0`67108864,1,-1,9`0``", "CMD_WAIT`-1`0`67108864,1,-1,0`0``\n"},
        {"@CMD_WAIT`0x10`0b11`1`0``two`more", "CMD_WAIT`16`3`67108865,2,-1,0`0``two\n"},
        {"CMD_WAIT", "CMD_WAIT`0`0`67108864,2,-1,0`0``\n"},
        {"/CMD_WAIT`1", "CMD_INIT`-1`0`67108864,2,-1,0`0``\n"},
    };
    for (const auto& c : cases) {
        Line line;
        line.parse(c.stored);
        EXPECT_EQ(textOf(line), c.written);
    }
    Line numeric;
    numeric.parse("28`1", true);
    EXPECT_EQ(numeric.type, CMD_MESSAGE);
}

TEST(StagingText, AttachesChildrenAndReadsTheHeader) {
    const auto row = [](const char* text, int children = 0) {
        return FCString::format("CMD_GROUP`0`0`0`%d`%s`\r\n", children, text);
    };
    // The comment and the blank line between a and b do not count towards the two children, and
    // white space before @, a full-width space included, is skipped.
    const FCString abc = row("a", 2) + "/skipped\n\n" + row("b") + " \t　@" + row("c");
    const struct {
        FCString text;
        const char* outline;
        std::optional<int> progress;
    } cases[] = {
        {abc + row("d"), "a(bc)d", {}},
        {"#100,3\n" + abc, "a(cb)", 3},
        {"#101, 15\n" + abc, "a(bc)", 15},
        {"#99,5\n" + abc, "a(bc)", {}},
        {"#102,16\n" + abc, "a(bc)", {}},
        {row("a", 2000000000) + row("b") + "CMD_TERMINATE\n" + row("c"), "a(b)", {}},
        {row("a", 3) + row("b"), "a(b)", {}},
        {row("a", -1) + row("b"), "ab", {}},
        // At the top these would be written back as a header, a comment and a child.
        {row("a") + "@#x`0`0`0`0`lost`\n@/x`0`0`0`0`lost`\n@@x`0`0`0`0`lost`\n@\t#x`0`0`0`0`lost`\n" + row("b"),
         "ab",
         {}},
        {row("a", 3) + "@#x`0`0`0`0`b`\n@/x`0`0`0`0`c`\n@\t@x`0`0`0`0`d`\n" + row("e"), "a(bcd)e", {}},
    };
    // Version 100 stores children in reverse, hence a(cb). A header with an unknown version or a
    // progress of 16 gives no progress, but its rows are still read. A child count larger than the
    // rows left takes what there is, and a negative one takes none.
    for (const auto& c : cases) {
        const StagingFile file = parseStagingText(c.text);
        EXPECT_EQ(outline(file.lines), c.outline) << c.text.c_str();
        EXPECT_EQ(file.progress, c.progress) << c.text.c_str();
    }
}

TEST(StagingText, KeepsChildrenWhoseNamesBeginLikeOtherLines) {
    const char text[] =
        "#102,0\n"
        "CMD_COMMENTGROUP`-1`0`67108864,2,-1,0`3``\n"
        "@#x`0`0`67108864,2,-1,0`0`b`\n"
        "@/x`0`0`67108864,2,-1,0`0`c`\n"
        "@@x`0`0`67108864,2,-1,0`0`d`\n"
        "CMD_COMMENT`-1`0`67108864,2,-1,0`0`e`\n"
        "CMD_TERMINATE`-1`0`67108864,2,-1,0`0``\n";
    const StagingFile file = parseStagingText(text);
    EXPECT_EQ(outline(file.lines), "(bcd)e");
    EXPECT_EQ(buildStagingText(file.lines, 0), text);
}

TEST(StagingText, BackQuotesCannotShiftFields) {
    Line line(CMD_COMMENT, -1, "a`チ", "`");
    EXPECT_EQ(line.text, "a｀チ");
    // Assigning the field directly bypasses the constructor, so here the writer has to replace the
    // back-quote. Otherwise the line would split there and text2 would come back as "b".
    line.text2 = "b`c";
    EXPECT_EQ(parseStagingText(textOf(line)).lines.at(0).text2, "b｀c");
}

TEST(StagingText, ComparableFormIgnoresTheRowState) {
    Line line(CMD_COMMENT, 1, "a", "b", 2, 3);
    line.setBits(Line::kRowBits | Line::kMarkBits | Line::kSuppressed, true);
    line.extraValue = 7;
    FCString text;
    line.toComparableText(text);
    // 338690048 is 0x14300000: the 0x04000000 that the written lines here carry, 0x10000000, and
    // version 3 in bits 20 to 23. The extra value 7 does not show.
    EXPECT_EQ(text, "CMD_COMMENT`1`2`338690048,2,-1`0`a`b\n");
}

TEST(StagingFile, IsWalkedRowByRow) {
    const TempFolder folder;
    const char* path = folder.write("a.pln", kScene);
    // Collects the row numbers in the order of the calls. A callback that returns false ends the
    // walk, which still counts as a success.
    const auto walk = [&](unsigned flags, CommandType last) {
        std::string rows;
        EXPECT_TRUE(walkStagingFile(path, flags, [&](const Line& line, int row) {
            rows += std::to_string(row);
            return line.type != last;
        }));
        return rows;
    };
    EXPECT_EQ(walk(kWalkRowsInForce, CMD_INIT), "0123");
    // Children report their parent's row number. The walk leaves out the group's first child,
    // whose flags contain 0x10000000, while kWalkAll includes it.
    EXPECT_EQ(walk(kWalkChildren, CMD_INIT), "01223");
    EXPECT_EQ(walk(kWalkAll, CMD_SELECTBRANCH), "01222");
    EXPECT_FALSE(walkStagingFile(folder.path("none.pln"), kWalkAll, [](const Line&, int) {}));

    EXPECT_EQ(readStagingProgress(path), 3);
    EXPECT_EQ(readStagingProgress(folder.write("b.pln", "CMD_INIT\n")), -1);
    EXPECT_EQ(readStagingProgress(nullptr), -1);
}

}  // namespace

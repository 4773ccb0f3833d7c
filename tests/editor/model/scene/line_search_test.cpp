/*
 * Checks searching in a scene, following jumps between blocks, and folding comments. Small line
 * lists are built so that the row numbers alone show which lines were found. Searches filter by
 * text, command type and suppression, while references connect jumps, calls and blocks through
 * block numbers. Folding works on a SceneDocument, whose history shows how many steps were made.
 */
#include "editor/model/scene/line_search.h"

#include <gmock/gmock.h>

#include "editor/model/scene/line_references.h"
#include "editor/model/scene/row_operations.h"
#include "editor/model/scene/scene_reports.h"
#include "tests/support/printers.h"

using testing::ElementsAre;

namespace {

using Line = UxQuilletEditData;

// Strings the row numbers together without a separator, so rows 0, 1 and 3 read as 013. This is
// unambiguous only for rows below 10.
FCString rowsOf(const SearchHits& hits) {
    FCString rows;
    for (const UxSCVSearch& hit : hits)
        rows += hit.line;
    return rows;
}

TEST(LineSearch, HonoursTextsTypesAndSuppression) {
    LineList lines = {Line(CMD_DIRECT, -1, "表通り"), Line(CMD_WAIT, -1, "5", "表で待つ"), Line(CMD_DIRECT, -1, "表\\"),
                      Line()};
    lines[2].setBits(Line::kSuppressed, true);
    // The searched character is in the second child alone, so a hit on row 3 proves that folded
    // comments are searched and reported under their group's row.
    lines[3].makeCommentGroup({Line(CMD_COMMENT, -1, "裏"), Line(CMD_COMMENT, -1, "表の注")});

    using enum LineSearch::Option;
    // Exclusion wins over inclusion: with DIRECT in both lists, WAIT in row 1 is left. An empty
    // text matches any line that passes the other filters.
    const struct {
        const char* text;
        unsigned options;
        std::vector<int> included;
        std::vector<int> excluded;
        const char* rows;
    } cases[] = {
        {"表", kInText | kInSummary | kNormalLines, {}, {}, "013"},
        {"表", kInText | kSuppressedLines, {}, {}, "2"},
        {"通り", kInSummary | kNormalLines, {}, {}, ""},
        {"\\", kInText | kNormalLines | kSuppressedLines, {}, {}, "2"},  // not the second byte of 表
        {"", kNormalLines, {CMD_DIRECT, CMD_WAIT}, {CMD_DIRECT}, "1"},
    };
    for (const auto& c : cases) {
        LineSearch search;
        search.searchText = c.text;
        search.options = c.options;
        search.commandTypes = c.included;
        search.excludedTypes = c.excluded;
        EXPECT_EQ(rowsOf(collectMatches(lines, search)), c.rows) << c.text;
    }

    LineSearch search;
    search.startFrom(lines[1]);
    // The first entry names the current row, and the hits follow it.
    EXPECT_THAT(searchLines(lines, search, 1).entries, ElementsAre("1: 現在行", "1:WAIT, 表で待つ"));
}

TEST(LineReferences, LeadToBlocksAndBack) {
    const LineList lines = {Line(CMD_JUMP, 3), Line(CMD_CALL, 4),
                            Line(CMD_BLOCK, 1, "1,33554432,3,*,0,0,*", "", 0x2000000, 2),
                            Line(CMD_BLOCK, 3, "3,33554432,-1,*,0,0,*", "", 0x2000000, 2), Line(CMD_CALL, 3)};
    // Block 3 is reached by the jump in row 0, by the third field of the block in row 2, and by
    // the call in row 4.
    EXPECT_EQ(rowsOf(blockCrossReference(lines, 3)), "024");
    EXPECT_EQ(doubleClickAction(lines, 0, true).row, 3);
    // No block has the number 4, so there is nowhere to go.
    EXPECT_EQ(doubleClickAction(lines, 1, true).kind, LineAction::Kind::Nothing);
    EXPECT_EQ(doubleClickAction(lines, 3, true).kind, LineAction::Kind::CrossReference);
    EXPECT_EQ(doubleClickAction(lines, 3, false).kind, LineAction::Kind::Edit);
}

TEST(RowOperations, AllCommentsFoldAndUnfoldInOneStepEach) {
    const Line comment(CMD_COMMENT, -1, "注");
    SceneDocument document({Line(CMD_SYSTEM), comment, comment, comment, Line(CMD_WAIT), comment, comment});
    // Rows 1 to 3 and 5 to 6 become one group each, which leaves 4 rows. WAIT keeps the two runs
    // apart.
    EXPECT_EQ(groupAllComments(document), 2);
    EXPECT_EQ(document.rowCount(), 4);
    EXPECT_EQ(ungroupAllCommentGroups(document), 2);
    ASSERT_EQ(document.rowCount(), 7);
    EXPECT_EQ(document.lines()[4].type, CMD_WAIT);
    // One entry for folding and one for unfolding, however many groups each of them touched.
    EXPECT_EQ(document.historyEntries().size(), 2u);
}

}  // namespace

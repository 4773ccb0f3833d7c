/*
 * Changes rows of a scene through SceneEdit, which takes them out and puts them back under a
 * caption. The functions that can refuse do so before they open an edit. Those that work on the
 * whole scene open one edit around many calls of the single-row functions. Row numbers shift with
 * every removal or insertion, which decides the order of the steps.
 */
#include "editor/model/scene/row_operations.h"

#include <algorithm>
#include <ranges>

#include "editor/model/scene/line_queries.h"

namespace {

using Line = UxQuilletEditData;

void shiftDepth(SceneDocument& document, std::span<const int> rows, int step, const char* caption) {
    SceneEdit edit(document, caption);
    for (const int row : rows) {
        const Line* line = document.lineAt(row);
        if (!line)
            continue;
        // Lines already at the limit keep their depth and are not passed to changeLine().
        const int depth = std::clamp(line->depth() + step, 0, Line::kMaxDepth);
        if (depth != line->depth())
            edit.changeLine(row)->setDepth(depth);
    }
}

}  // namespace

bool groupCommentsAt(SceneDocument& document, int row) {
    int end = row;
    // hasRow() must come first, as lineAt() is dereferenced. The run is `row` up to but not
    // including `end`; a row that doesn't exist leaves both equal.
    while (document.hasRow(end) && document.lineAt(end)->type == CMD_COMMENT)
        ++end;
    if (end == row)
        return false;

    SceneEdit edit(document, "コメントのグループ化");
    Line group;
    group.makeCommentGroup(edit.takeRows(row, end - row));
    // Folded comments are no longer rows themselves, so their row bits are cleared before the
    // group is inserted.
    for (Line& comment : group.children)
        comment.setBits(Line::kRowBits, false);
    edit.insertLine(row, group, SceneEdit::Mark::None);
    return true;
}

bool ungroupRow(SceneDocument& document, int row) {
    if (!document.hasRow(row) || document.lineAt(row)->children.empty())
        return false;
    SceneEdit edit(document, "グループの解除");
    // The group is taken out before its children go in at the same row. This works for any line
    // with children, not just comment groups.
    edit.insertLines(row, edit.takeRows(row, 1).front().children, SceneEdit::Mark::None);
    return true;
}

void indentSelected(SceneDocument& document, std::span<const int> rows) {
    shiftDepth(document, rows, 1, "インデント");
}

void outdentSelected(SceneDocument& document, std::span<const int> rows) {
    shiftDepth(document, rows, -1, "インデントの解除");
}

void toggleSuppression(SceneDocument& document, std::span<const int> rows) {
    SceneEdit edit(document, "抑制の切り替え");
    for (const int row : rows) {
        // Each row flips by itself: a mixed selection stays mixed, and a row listed twice ends as
        // it began.
        if (Line* line = edit.changeLine(row))
            line->setBits(Line::kSuppressed, !line->suppressed());
    }
}

int groupAllComments(SceneDocument& document) {
    SceneEdit edit(document, "コメントのグループ化");
    int groups = 0;
    // The search can resume at the same row because a group now stands there instead of a comment.
    // Rows of comment, comment, block, comment become group, block, group, and the result is 2.
    for (std::optional<int> row = 0; (row = findLine(document.lines(), *row, SearchDirection::Forward, {CMD_COMMENT}));)
        groups += groupCommentsAt(document, *row);
    return groups;
}

int ungroupAllCommentGroups(SceneDocument& document) {
    SceneEdit edit(document, "グループの解除");
    const std::vector<int> rows = collectRowsOfType(document.lines(), CMD_COMMENTGROUP);
    // Goes from the bottom up, since the children push down whatever follows. With groups at 2 and
    // 5, dissolving 5 first leaves 2 where it was.
    for (const int row : std::views::reverse(rows))
        ungroupRow(document, row);
    return std::ssize(rows);
}

std::optional<int> moveRowsBefore(SceneDocument& document, int target, std::span<const int> rows) {
    if (!document.hasRow(target) || rows.empty() || std::ranges::count(rows, target))
        return std::nullopt;
    SceneEdit edit(document, "行の移動");
    // Taking out rows above the target moves it up by their number. Moving rows 1 and 2 before row
    // 5 thus inserts at row 3.
    const int rowsAbove = std::ranges::count_if(rows, [target](int row) { return row >= 0 && row < target; });
    return edit.insertLines(target - rowsAbove, edit.takeRows(rows));
}

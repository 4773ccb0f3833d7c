/*
 * Carries out row operations on a scene document through SceneEdit, and sets highlight marks
 * directly on the lines. A function that opens its own SceneEdit keeps it alive across all its
 * changes, which makes them one step; insertLinesFromText works in the caller's edit instead. The
 * methods of Highlighter share a counter that holds the next mark to give out.
 */
#include "editor/model/scene/line_editing.h"

#include "editor/model/commands/message_line.h"
#include "editor/model/scene/staging_file.h"

namespace {

using Line = UxQuilletEditData;

constexpr std::string_view kPlainLead = "//";
constexpr std::string_view kPrintedLead = "//;";

FCString captionOf(const char* verb, CommandType type, const char* fallback) {
    return commandRow(type) ? FCString(verb) + commandLabel(type) : FCString(fallback);
}

std::string_view commentBody(std::string_view text) {
    // The longest lead has to be tried first: with "//" ahead of "//;", the text "//;Hello" would
    // keep its semicolon. Just one lead is removed.
    for (const std::string_view lead : {kPrintedLead, kPlainLead, std::string_view("/")}) {
        if (text.starts_with(lead))
            return text.substr(lead.size());
    }
    return text;
}

void switchCommentForm(Line& comment) {
    const bool toPlain = !comment.has(Line::kPlainComment);
    comment.setText(FCString(toPlain ? kPlainLead : kPrintedLead) + commentBody(comment.text));
    comment.setBits(Line::kPlainComment, toPlain);
}

}  // namespace

int addLine(SceneDocument& document, int row, const UxQuilletEditData& line) {
    SceneEdit edit(document, captionOf("追加;", line.type, "CMD追加"));
    if (document.hasRow(row) && document.lineAt(row)->type == CMD_INIT)
        edit.replaceLine(row, line);
    else
        row = edit.insertLine(row, line);
    // `row` is by now where the line really went. With rows 0 to 2 and row 2 empty, adding at 2
    // replaces that row, appends row 3 and returns 2.
    if (row == document.rowCount() - 1)
        edit.insertBlankLine(SceneEdit::kAppend);
    return row;
}

void storeEditedLine(SceneDocument& document, int row, const UxQuilletEditData& line) {
    // The caption names the type that the line had before the edit. A row that does not exist
    // opens no edit.
    if (const Line* old = document.lineAt(row))
        SceneEdit(document, captionOf("編集;", old->type, "行の編集")).replaceLine(row, line);
}

void insertBlankLines(SceneDocument& document, int row, int count) {
    SceneEdit edit(document, FCString::format("行挿入x%d", count));
    for (int added = 0; added < count; ++added)
        edit.insertBlankLine(row);
}

void deleteLines(SceneDocument& document, std::span<const int> rows) {
    SceneEdit(document, "行の削除").takeRows(rows);
}

int insertLinesFromText(SceneEdit& edit, int row, TextView text, SceneEdit::Mark mark) {
    LineList lines = parseStagingText(text).lines;
    // Counted here because the list is moved away in the next step.
    const int count = static_cast<int>(lines.size());
    edit.insertLines(row, std::move(lines), mark);
    return count;
}

FCString textOfRows(const SceneDocument& document, std::span<const int> rows) {
    FCString text;
    for (const int row : rows) {
        if (const Line* line = document.lineAt(row))
            line->toText(text);
    }
    appendTerminatorLine(text);
    return text;
}

void toggleCommentForm(SceneDocument& document, std::span<const int> rows) {
    SceneEdit edit(document, "台本記載の切り替え");
    for (const int row : rows) {
        const Line* line = document.lineAt(row);
        // Only rows that qualify reach changeLine, so the selection may hold lines of other types.
        if (line && line->type == CMD_COMMENT)
            switchCommentForm(*edit.changeLine(row));
        else if (line && line->type == CMD_MESSAGE && line->suppressed())
            edit.changeLine(row)->flags ^= MessageLine::kPrintWhenSuppressed;
    }
}

int Highlighter::nextMark() {
    // The old counter is returned while the next one is stored, so the marks run 3, 2, 1, 3. It
    // never reaches 0, which is kNoMark.
    return std::exchange(markCounter_, markCounter_ > 1 ? markCounter_ - 1 : kFirstMark);
}

void Highlighter::highlight(SceneDocument& document, int family, int mark, int character) const {
    for (Line& line : document.linesToAnnotate()) {
        // Lines outside the family keep the mark they have, while a member that is already marked
        // takes the new one.
        if (isInFamily(line, family, character))
            line.setMark(mark);
    }
}

void Highlighter::highlightNext(SceneDocument& document, int family, int character) {
    highlight(document, family, nextMark(), character);
}

void Highlighter::clear(SceneDocument& document) {
    for (Line& line : document.linesToAnnotate())
        line.setMark(kNoMark);
    markCounter_ = kFirstMark;
}

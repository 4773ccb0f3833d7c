// Adding, deleting and highlighting rows. Each edit is one step of the history, or joins the edit that is open.
#pragma once

#include <span>

#include "editor/model/scene/line_family.h"
#include "editor/model/scene/scene_document.h"

/// Puts a new line in place of the empty line at `row`, or else before that row, or at the end when there is none. A
/// line that becomes the last gets an empty one after it. Returns the new line's row.
int addLine(SceneDocument& document, int row, const UxQuilletEditData& line);
/// Stores the result of editing the line at `row`.
void storeEditedLine(SceneDocument& document, int row, const UxQuilletEditData& line);

void insertBlankLines(SceneDocument& document, int row, int count);
void deleteLines(SceneDocument& document, std::span<const int> rows);

/// Inserts the lines of a staging text, such as a macro, and returns how many rows that made.
int insertLinesFromText(SceneEdit& edit, int row, TextView text, SceneEdit::Mark mark = SceneEdit::Mark::Changed);
/// The rows as a staging text without a header.
FCString textOfRows(const SceneDocument& document, std::span<const int> rows);

/// Switches comments between "//" and "//;", and suppressed messages between printed and not printed.
void toggleCommentForm(SceneDocument& document, std::span<const int> rows);

/// Hands out the three highlight marks in turn. Highlighting is no edit.
class Highlighter {
public:
    static constexpr int kNoMark = 0;

    int nextMark();
    void highlight(SceneDocument& document, int family, int mark, int character = kNoCharacter) const;
    void highlightNext(SceneDocument& document, int family, int character = kNoCharacter);
    void clear(SceneDocument& document);

private:
    static constexpr int kFirstMark = 3;

    int markCounter_ = kFirstMark;
};

// Folding, indenting and suppressing rows. Each is one step of the history, or joins the edit that is open.
#pragma once

#include <span>

#include "editor/model/scene/scene_document.h"

/// Folds the run of comments that starts at `row` into one group; false when the row is no comment.
bool groupCommentsAt(SceneDocument& document, int row);
/// Replaces a group by its children; false when the row has none.
bool ungroupRow(SceneDocument& document, int row);

void indentSelected(SceneDocument& document, std::span<const int> rows);
void outdentSelected(SceneDocument& document, std::span<const int> rows);
void toggleSuppression(SceneDocument& document, std::span<const int> rows);

/// These two return the number of groups that they made or dissolved.
int groupAllComments(SceneDocument& document);
int ungroupAllCommentGroups(SceneDocument& document);

/// Moves the rows, in their order, in front of `target`. Returns the row at which they now begin; nothing, and no
/// change, when the target is one of them or no row.
std::optional<int> moveRowsBefore(SceneDocument& document, int target, std::span<const int> rows);

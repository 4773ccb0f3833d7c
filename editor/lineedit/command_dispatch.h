// Editing and adding lines through their dialogs.
#pragma once

#include <optional>

#include "editor/lineedit/command_table.h"

/// What a dialog needs to edit the line at a row.
CommandEditParam editParamOf(QuilletEditView& view, int row);

void editLine(QuilletEditView& view, int row);
/// Adds the line at the row, and selects the row after it.
void runAddDialog(QuilletEditView& view, int row, const AddCommand& command);

/// Offers the commands for the selected row, in the palette or a menu. `pointer` is where the mouse asked for them.
void showAddMenu(QuilletEditView& view, std::optional<FCPoint> pointer = {});

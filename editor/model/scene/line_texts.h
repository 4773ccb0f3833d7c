// The texts of a line in the line list.
#pragma once

#include "editor/model/scene/edit_data.h"

/// The summary column: mostly the command's label.
FCString summaryText(const UxQuilletEditData& line);
/// The wide column, indented by the line's depth; with `raw`, the line's `text` as it stands.
FCString displayText(const UxQuilletEditData& line, bool raw = false);
/// The summary, ":" and the display text without indents, as menus list a line.
FCString describe(const UxQuilletEditData& line);

constexpr unsigned kAutoPositionOption = 0x1;
/// What the list marks: a message's display flags, or kAutoPositionOption for a character's entrance.
unsigned optionBits(const UxQuilletEditData& line);

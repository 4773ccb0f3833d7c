// The commands that build lines from what the layout editor shows.
#pragma once

#include "editor/lineedit/view_command.h"
#include "editor/model/scene/layout_lines.h"

/// Does nothing for a command that builds no lines.
void buildLayoutLines(LayoutLines& lines, ViewCommand command);
/// Does nothing unless a layout editor is running.
void buildLinesFromLayout(QuilletEditView& view, ViewCommand command, int row);

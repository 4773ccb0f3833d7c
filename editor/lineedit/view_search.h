// Finding one's way in a scene: searches, reports, jumps, and following a line to where it leads.
#pragma once

#include "editor/model/scene/scene_reports.h"

class QuilletEditView;

/// Lists the entries in the tree pane and shows the message.
void showReport(QuilletEditView& view, const SceneReport& report);

/// Asks what to search for, starting from the line at the row.
void searchText(QuilletEditView& view, int row);
void searchSameCommand(QuilletEditView& view, int row);
void jumpToLineDialog(QuilletEditView& view, int row);

/// Hands the state before the row to the layout editor; false when none is running.
bool sendStateToLayoutEditor(QuilletEditView& view, int row);

/// For the selected row. `pointer` is in screen coordinates.
void onRowDoubleClick(QuilletEditView& view, int column, FCPoint pointer);

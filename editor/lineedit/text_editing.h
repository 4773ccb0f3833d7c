// Typing straight into the list, and the ways between a scene and its plain text.
#pragma once

class QuilletEditView;

/// Opens the one-line editor over the row and, after OK, moves on to the next row.
void editLineInPlace(QuilletEditView& view, int row);
/// Inserts a stage direction before the row, or at the end, and asks for its speaker and its text.
void insertStageDirection(QuilletEditView& view, int row);

/// Inserts a scenario text of the author's choice.
void insertScenarioText(QuilletEditView& view, int row);
/// Backs the staging file up, removes it and closes the view.
void switchToTextManagement(QuilletEditView& view);

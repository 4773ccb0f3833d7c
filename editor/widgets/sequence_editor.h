// Editing a layer's move sequence as a table of steps.
#pragma once

#include "editor/widgets/editor_dialog.h"

/// The item holds the sequence's text. False when the author cancels.
bool editSequenceToItem(EditorDialog& dialog, int item);

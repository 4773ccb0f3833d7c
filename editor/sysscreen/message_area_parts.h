// The small dialogs of a message area: one print socket, and the name plate that stretches with the name.
#pragma once

#include "editor/widgets/editor_dialog.h"

/// Edits an entry of the print-socket list; `entry` is empty for a new one. True on OK, with `entry` rewritten.
bool editPrintSocket(EditorDialog& owner, FCString& entry);

/// Edits the stretch text of a name plate. `background` describes the message background: "2," and its picture, or
/// "3," and its width and height, or nothing. True on OK, with `stretch` rewritten.
bool editNamePlateStretch(EditorDialog& owner, FCString& stretch, const FCString& background);

// Dialog items that list something of the scene that is being edited.
#pragma once

#include <set>

#include "editor/widgets/command_dialog.h"
#include "lib/core/ui/list_view.h"

/// Adds the names of the characters of a `CharacterSelection`; false when the selection is empty.
bool fillPresentCharacterCombo(CommandDialogBase& dialog, int item, unsigned selection);

/// Takes the times that are selected in a list of `fillTimeList` out of the set and the list.
void removeSelectedListTexts(std::set<FCString>& times, UxListViewControl& list);

// A combo box of a numbered list, whose entries begin with the number that a line stores.
#pragma once

#include "editor/model/commands/sysscreen/numbered_lists.h"
#include "lib/core/ui/dialog_base.h"

/// Fills the combo box and chooses the number's first entry. A number that the list lacks gets an entry of its own,
/// so that it is written back as it was.
void showNumberedCombo(FCDialogBase& dialog, int combo, NumberedList list, int number);
/// Chooses the number's entry, adding one when there is none.
void chooseNumber(FCDialogBase& dialog, int combo, int number);
/// The number of the chosen entry; `none` when nothing is chosen.
int chosenNumber(const FCDialogBase& dialog, int combo, int none = 0);

/*
 * Fills a combo box with numbered entries, then chooses and reads them by number.
 */
#include "editor/sysscreen/numbered_combo.h"

void showNumberedCombo(FCDialogBase& dialog, int combo, NumberedList list, int number) {
    dialog.resetCb(combo);
    for (const char* entry : list)
        dialog.addCbString(combo, entry);
    chooseNumber(dialog, combo, number);
}

void chooseNumber(FCDialogBase& dialog, int combo, int number) {
    // A number without an entry, say 7, gets a new one reading "7.", so it can still be selected.
    if (dialog.selectCbInt(combo, number) == CB_ERR)
        dialog.setCbCurSel(combo, dialog.addCbString(combo, FCString().appendInt(number) + "."));
}

int chosenNumber(const FCDialogBase& dialog, int combo, int none) {
    return dialog.intCbSel(combo, none);
}

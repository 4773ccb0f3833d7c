// Drops files on a dialog, as the shell does.
#pragma once

#include "lib/core/ui/layout.h"
#include "tests/support/dialog_driver.h"

/// As if the files were dropped on the item, or else on the dialog's corner.
void dropFiles(DrivenDialog& dialog, const std::vector<std::string>& paths, int item = kNoItem);

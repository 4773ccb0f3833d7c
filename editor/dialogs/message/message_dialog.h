// The dialog of CMD_MESSAGE.
#pragma once

#include "editor/widgets/command_dialog.h"

int runMessageDialog(CommandEditParam& param);

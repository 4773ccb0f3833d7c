// The dialogs that define the game's message area, choices, standard dialogs, controls, shortcut keys and gallery.
#pragma once

#include "editor/widgets/command_dialog.h"

int runMessageAreaDialog(CommandEditParam& param);
int runSelectDisplayDialog(CommandEditParam& param);
int runDefineDialogDialog(CommandEditParam& param);
int runUserDialogDialog(CommandEditParam& param);
int runControlDialog(CommandEditParam& param);
int runControlSoundsDialog(CommandEditParam& param);
int runControlNoticesDialog(CommandEditParam& param);
int runControl2Dialog(CommandEditParam& param);
int runDefineKeysDialog(CommandEditParam& param);
int runDefineKeyDialog(CommandEditParam& param);
int runCgModeDialog(CommandEditParam& param);

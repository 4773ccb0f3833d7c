// The dialogs of the commands that bring characters on and off the stage. Each is a `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// entrance_dialog.cpp
int runEnterCharacterDialog(CommandEditParam& param);

// exit_dialog.cpp
int runLeaveCharacterDialog(CommandEditParam& param);

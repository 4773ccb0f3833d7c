// The dialogs of the commands that bring characters on and off the stage. Each is a `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// entrance_dialog.cpp
int runEnterCharacterDialog(CommandEditParam& param);

// exit_dialog.cpp
int runLeaveCharacterDialog(CommandEditParam& param);

// group_entrance_dialog.cpp
int runEnterCharactersDialog(CommandEditParam& param);

// group_exit_dialog.cpp
int runLeaveCharactersDialog(CommandEditParam& param);

// move_dialogs.cpp
int runMoveCharacterDialog(CommandEditParam& param);
int runPrepareMoveCharactersDialog(CommandEditParam& param);
int runMoveCharactersDialog(CommandEditParam& param);
int runEndCharacterMovesDialog(CommandEditParam& param);

// animation_dialog.cpp
int runCharacterAnimationDialog(CommandEditParam& param);

// local_correction_dialog.cpp
int runLocalCorrectionDialog(CommandEditParam& param);

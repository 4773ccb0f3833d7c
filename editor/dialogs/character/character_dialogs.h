// The dialogs of the commands that make characters, bring them on and off the stage, move, draw, correct and mark
// them. Each is a `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// definition_dialogs.cpp
int runCreateCharacterDialog(CommandEditParam& param);
int runDefineCharacterDialog(CommandEditParam& param);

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

// drawing_dialogs.cpp
int runDefineDrawCharacterDialog(CommandEditParam& param);
int runDrawCharacterDialog(CommandEditParam& param);
int runClearCharacterDialog(CommandEditParam& param);

// correction_dialogs.cpp
int runCorrectCharacterDialog(CommandEditParam& param);
int runSetColorFilterDialog(CommandEditParam& param);

// manpu_dialogs.cpp
int runManpuDialog(CommandEditParam& param);
int runClearManpuDialog(CommandEditParam& param);

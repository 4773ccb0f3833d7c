// The dialogs of the commands that steer a scene. Each is a `CommandDialogRunner`.
#pragma once

// Declares one free function for each dialog, so a caller can open one without seeing any dialog
// class. All share one signature: the edit parameter goes in by reference and an int comes back,
// which lets them be used interchangeably wherever a runner of that shape is wanted. In
// jump_dialogs.cpp, for instance, each function builds its dialog around the parameter and returns
// the result of its run. Only references to CommandEditParam appear here, so the forward
// declaration is enough and this header includes nothing.
struct CommandEditParam;

// block_dialogs.cpp
int runBlockDialog(CommandEditParam& param);
int runSubroutineDialog(CommandEditParam& param);

// jump_dialogs.cpp
int runJumpDialog(CommandEditParam& param);
int runCallDialog(CommandEditParam& param);
int runReturnDialog(CommandEditParam& param);
int runChangeScenarioDialog(CommandEditParam& param);

// question_dialog.cpp
int runQuestionDialog(CommandEditParam& param);

// register_dialogs.cpp
int runSetRegisterDialog(CommandEditParam& param);
int runCalcRegisterDialog(CommandEditParam& param);

// runtime_dialogs.cpp
int runRuntimeCommandDialog(CommandEditParam& param);
int runActionDialog(CommandEditParam& param);

// database_dialogs.cpp
int runCreateDatabaseDialog(CommandEditParam& param);
int runDatabaseAccessDialog(CommandEditParam& param);
int runLoadMaskDialog(CommandEditParam& param);

// timekeeper_dialogs.cpp
int runTimeKeeperStartDialog(CommandEditParam& param);
int runTimeKeeperCheckDialog(CommandEditParam& param);
int runTimeKeeperControlDialog(CommandEditParam& param);

// progress_dialogs.cpp
int runWaitDialog(CommandEditParam& param);
int runAutoSaveDialog(CommandEditParam& param);
int runEnterSkipBlockDialog(CommandEditParam& param);
int runLeaveSkipBlockDialog(CommandEditParam& param);
int runSetDoneFlagDialog(CommandEditParam& param);

// note_dialogs.cpp
int runCommentDialog(CommandEditParam& param);
int runSeparatorDialog(CommandEditParam& param);
int runSystemTextDialog(CommandEditParam& param);
int runDirectLineDialog(CommandEditParam& param);

// debug_dialogs.cpp
int runDebugMessageDialog(CommandEditParam& param);
int runDebugRegistersDialog(CommandEditParam& param);
int runDebugSetupDialog(CommandEditParam& param);

// The dialogs of layer moves, compositions, the scene's fade-out, mirrors and the end of a transform. Each is a
// `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// move_dialogs.cpp
int runSequenceMoveDialog(CommandEditParam& param);
int runEnterMoveDialog(CommandEditParam& param);
int runLeaveMoveDialog(CommandEditParam& param);

// composition_dialogs.cpp
int runStillDialog(CommandEditParam& param);
int runLeaveStillDialog(CommandEditParam& param);

// fade_out_dialog.cpp
int runFadeOutEventDialog(CommandEditParam& param);

// mirror_dialogs.cpp
int runPrepareMirrorDialog(CommandEditParam& param);
int runLeaveTransformDialog(CommandEditParam& param);

// The dialogs of cameras, zoom clips and the hand-held camera. Each is a `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// camera_dialogs.cpp
int runCreateCameraDialog(CommandEditParam& param);
int runPrepareCameraDialog(CommandEditParam& param);

// camera_end_dialogs.cpp

// camera_pan_dialogs.cpp
int runEnterCameraDialog(CommandEditParam& param);
int runSetCameraDialog(CommandEditParam& param);

// view_clip_dialogs.cpp
int runEnterClipViewDialog(CommandEditParam& param);
int runLeaveClipDialog(CommandEditParam& param);

// clip_dialog.cpp
int runClipDialog(CommandEditParam& param);

// handycam_dialogs.cpp
int runEnterHandycamDialog(CommandEditParam& param);
int runCtrlHandycamDialog(CommandEditParam& param);
int runCtrlHandycamDrawDialog(CommandEditParam& param);

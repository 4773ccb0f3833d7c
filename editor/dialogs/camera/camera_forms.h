// The forms of the small commands that end a camera, a message link, a view clip or the hand-held camera. The line
// editor names them in its table of dialogs.
#pragma once

#include "editor/model/commands/camera/camera.h"
#include "editor/model/commands/camera/clip.h"
#include "editor/model/commands/camera/handycam.h"
#include "editor/widgets/form_dialog.h"

extern const DialogForm<LeaveCamera> kLeaveCameraForm;
extern const DialogForm<DestroyCamera> kDestroyCameraForm;
extern const DialogForm<ClearCamera> kClearCameraForm;
extern const DialogForm<EnterMessageLink> kEnterMeslinkForm;
extern const DialogForm<LeaveMessageLink> kLeaveMeslinkForm;
extern const DialogForm<LeaveClipView> kLeaveClipViewForm;
extern const DialogForm<LeaveHandycam> kLeaveHandycamForm;

// The forms of the small commands that end a camera, a message link, a view clip or the hand-held camera. The line
// editor names them in its table of dialogs.
#pragma once

#include "editor/model/commands/camera/camera.h"
#include "editor/model/commands/camera/clip.h"
#include "editor/model/commands/camera/handycam.h"
#include "editor/widgets/form_dialog.h"

extern const DialogForm<LeaveCamera> kLeaveCameraForm;
using LeaveCameraDialog = FormDialog<LeaveCamera, kLeaveCameraForm>;
extern const DialogForm<DestroyCamera> kDestroyCameraForm;
using DestroyCameraDialog = FormDialog<DestroyCamera, kDestroyCameraForm>;
extern const DialogForm<ClearCamera> kClearCameraForm;
using ClearCameraDialog = FormDialog<ClearCamera, kClearCameraForm>;
extern const DialogForm<EnterMessageLink> kEnterMeslinkForm;
using EnterMeslinkDialog = FormDialog<EnterMessageLink, kEnterMeslinkForm>;
extern const DialogForm<LeaveMessageLink> kLeaveMeslinkForm;
using LeaveMeslinkDialog = FormDialog<LeaveMessageLink, kLeaveMeslinkForm>;
extern const DialogForm<LeaveClipView> kLeaveClipViewForm;
using LeaveClipViewDialog = FormDialog<LeaveClipView, kLeaveClipViewForm>;
extern const DialogForm<LeaveHandycam> kLeaveHandycamForm;
using LeaveHandycamDialog = FormDialog<LeaveHandycam, kLeaveHandycamForm>;

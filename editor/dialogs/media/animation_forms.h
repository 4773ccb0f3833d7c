// The forms of the small commands that start, steer and end DLT and flip-book animations. The line editor names them in
// its table of dialogs.
#pragma once

#include "editor/model/commands/media/animation.h"
#include "editor/model/commands/media/flip_book.h"
#include "editor/widgets/form_dialog.h"

extern const DialogForm<ExecAnimation> kExecAnimationForm;
using ExecAnimationDialog = FormDialog<ExecAnimation, kExecAnimationForm>;
extern const DialogForm<PauseAnimation> kPauseAnimationForm;
using PauseAnimationDialog = FormDialog<PauseAnimation, kPauseAnimationForm>;
extern const DialogForm<RestartAnimation> kRestartAnimationForm;
using RestartAnimationDialog = FormDialog<RestartAnimation, kRestartAnimationForm>;
extern const DialogForm<SpeedAnimation> kSpeedAnimationForm;
using SpeedAnimationDialog = FormDialog<SpeedAnimation, kSpeedAnimationForm>;
extern const DialogForm<LeaveAnimation> kLeaveAnimationForm;
using LeaveAnimationDialog = FormDialog<LeaveAnimation, kLeaveAnimationForm>;
extern const DialogForm<ExecFlipBook> kExecFlipBookForm;
using ExecFlipBookDialog = FormDialog<ExecFlipBook, kExecFlipBookForm>;

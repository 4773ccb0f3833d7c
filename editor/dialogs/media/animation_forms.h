// The forms of the small commands that start, steer and end DLT and flip-book animations. The line editor names them in
// its table of dialogs.
#pragma once

#include "editor/model/commands/media/animation.h"
#include "editor/model/commands/media/flip_book.h"
#include "editor/widgets/form_dialog.h"

extern const DialogForm<ExecAnimation> kExecAnimationForm;
extern const DialogForm<PauseAnimation> kPauseAnimationForm;
extern const DialogForm<RestartAnimation> kRestartAnimationForm;
extern const DialogForm<SpeedAnimation> kSpeedAnimationForm;
extern const DialogForm<LeaveAnimation> kLeaveAnimationForm;
extern const DialogForm<ExecFlipBook> kExecFlipBookForm;

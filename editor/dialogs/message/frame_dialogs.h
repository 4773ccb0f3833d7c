// The dialogs of the message frame and of the mark that waits for a key.
#pragma once

#include "editor/widgets/command_dialog.h"

int runSetMessageFrameDialog(CommandEditParam& param);
int runFrameViewDialog(CommandEditParam& param);
int runControlViewDialog(CommandEditParam& param);
int runClearMessageDialog(CommandEditParam& param);
int runEnterTempHideFrameDialog(CommandEditParam& param);
int runLeaveTempHideFrameDialog(CommandEditParam& param);
int runSetHitWaitMarkDialog(CommandEditParam& param);

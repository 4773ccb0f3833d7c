// The dialogs of layout views.
#pragma once

#include "editor/widgets/command_dialog.h"

// Each function runs a dialog on the caller's CommandEditParam, passed by reference, and reports
// its outcome as an int.
int runPrepareViewDialog(CommandEditParam& param);
int runShowViewDialog(CommandEditParam& param);
int runSelectViewDialog(CommandEditParam& param);
int runDestroyViewDialog(CommandEditParam& param);
int runRemoveViewDialog(CommandEditParam& param);
int runLayerLayoutDialog(CommandEditParam& param);

// The position tool on the picture of the layer that an overlay belongs to.
#pragma once

#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_items.h"

/// A character's layer shows the character's picture, any other the picture that was last drawn on it.
void ruzedOnLayerPicture(CommandDialogBase& dialog, const RectItems& items, int layer, int requestId);

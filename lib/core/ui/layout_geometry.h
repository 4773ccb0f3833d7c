// Measures the controls of a layout and shares the dialog's area out among them.
#pragma once

#include "lib/core/ui/control_tree.h"

/// Works out each node's least size from the present captions, and returns the least client size of the dialog.
SIZE measureControls(Control& root);
/// Moves the measured controls into a client area of that size.
void arrangeControls(Control& root, SIZE client);
/// The room that the caption of a label, button or group box needs in a control of that width, with the control's mark
/// and border.
SIZE captionExtent(const Control& control, int width);

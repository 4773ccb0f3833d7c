// Handing the position of a control's picture to the position tool.
#pragma once

#include "editor/widgets/dialog_fields.h"

/// "<POS" and ">POS" for a picture's position: the tool gets the picture, when there is one, in a box of 48 × 48.
Layout picturePositionButtons(EditorDialog& dialog, const RectItems& position, int fileItem,
                              const PositionButtons& buttons);

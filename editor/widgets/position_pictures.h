// Opening the position tool on the picture that a dialog's line will act on.
#pragma once

#include "editor/widgets/command_dialog.h"
#include "editor/widgets/position_link.h"

/// Writes the rectangle into those of the items that are empty.
void fillEmptyItems(FCDialogBase& dialog, RectItems items, const FCRect& rect);

/// These three are false, and start nothing, when there is no such picture.
bool ruzedWithLastDrawnCg(CommandDialogBase& dialog, const RectItems& items, const PositionOptions& options = {});
bool ruzedWithCharacterImage(CommandDialogBase& dialog, const RectItems& items, int characterId,
                             const PositionOptions& options = {});
bool ruzedWithCharacterBody(EditorDialog& dialog, const RectItems& items, int characterId, int bodyId,
                            int requestId = 0);

/// A character's layer on its character's picture, any other on the picture of the billboard that made it.
bool ruzedWithLayerImage(CommandDialogBase& dialog, const RectItems& items, int layer,
                         const PositionOptions& options = {});

/// These two start the tool even without a picture.
void ruzedWithClipperFile(CommandDialogBase& dialog, const RectItems& items, int clipperId,
                          const PositionOptions& options = {});
void ruzedWithBillboardCg(CommandDialogBase& dialog, const RectItems& items, int billboardId,
                          const PositionOptions& options = {});

/// On the game's screen, with what the layer shows inside the selection. Empty items take the layer's rectangle first.
void sendLayerToRuzed(CommandDialogBase& dialog, const RectItems& items, int layer, int requestId = 0);
/// The same for the layer that an item names; false, with a hint, while that is empty.
bool sendLayerItemToRuzed(CommandDialogBase& dialog, const RectItems& items, int layerItem, int requestId = 0);

/// On the picture of the line that made the layer, with the area of that picture that the items hold. False, and
/// nothing started, when no line made the layer.
bool editLayerSourceInRuzed(CommandDialogBase& dialog, const RectItems& items, int layer, int requestId,
                            bool keepsAspect);

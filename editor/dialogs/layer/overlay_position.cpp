/*
 * Picks the picture by layer number: from kFirstCharacterLayer on, kCharacterIdLimit layers stand
 * for characters, whose id is the distance from the first; other numbers are passed on unchanged.
 */
#include "editor/dialogs/layer/overlay_position.h"

#include "editor/model/project/characters.h"
#include "editor/widgets/position_pictures.h"

void ruzedOnLayerPicture(CommandDialogBase& dialog, const RectItems& items, int layer, int requestId) {
    const PositionOptions options{requestId};
    if (layer >= kFirstCharacterLayer && layer < kFirstCharacterLayer + kCharacterIdLimit)
        ruzedWithCharacterImage(dialog, items, layer - kFirstCharacterLayer, options);
    else
        ruzedWithBillboardCg(dialog, items, layer, options);
}

/*
 * Lets a file be chosen into an item, then overwrites its name with its number.
 */
#include "editor/dialogs/media/animation_fields.h"

#include "editor/model/commands/media/animation.h"

void pickDltIdToItem(EditorDialog& dialog, int item) {
    browseGameResFileToItem(dialog, item, kDltChoice);
    dialog.setInt(item, dltIdOfFile(dialog.text(item)));
}

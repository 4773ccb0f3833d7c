#include "editor/dialogs/media/animation_fields.h"

#include "lib/core/files/path_name.h"

void pickDltIdToItem(EditorDialog& dialog, int item) {
    browseGameResFileToItem(dialog, item, kDltChoice);
    FCString name = FCPathName(dialog.text(item)).getFileName();
    name.replace("AN", "");
    dialog.setInt(item, name.toInt());
}

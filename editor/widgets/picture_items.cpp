/*
 * Shows a picture file or a colour in a preview control and writes its size or value into
 * whichever describing items the dialog has.
 */
#include "editor/widgets/picture_items.h"

#include "editor/model/commands/value_texts.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/media/controls/picture_control.h"

namespace {

// An item below 0 is one that the dialog lacks, so callers can pass the ids of PictureSizeItems
// without checking them.
void setIfGiven(FCDialogBase& dialog, int item, const FCString& text) {
    if (item >= 0)
        dialog.setText(item, text);
}

}  // namespace

void showMissingPicture(FCDialogBase& dialog, FCPictureControl& preview) {
    dialog.setText(preview.itemId(), "file not exist");
    preview.fillColor(kNeutralPreviewColour);
}

void showPictureFile(FCDialogBase& dialog, FCPictureControl& preview, const FCString& path,
                     const PictureSizeItems& items, unsigned effects) {
    if (isFolder(path))
        return;
    if (!fileExists(path)) {
        showMissingPicture(dialog, preview);
        setIfGiven(dialog, items.size, {});
    } else if (preview.setPicture(path, true, effects)) {
        const FCSize size = preview.sourceSize();
        setIfGiven(dialog, items.size, joinFields("x", size.cx, size.cy));
        setIfGiven(dialog, items.width, FCString().appendInt(size.cx));
        setIfGiven(dialog, items.height, FCString().appendInt(size.cy));
    } else {
        // The file exists but could not be shown, so the size text of an earlier picture is
        // cleared.
        setIfGiven(dialog, items.size, {});
    }
}

void showColorText(FCDialogBase& dialog, FCPictureControl& preview, TextView colour, int valueItem) {
    // A COLORREF keeps red in its lowest byte, so the preview needs a conversion; the item shows
    // the RRGGBB number itself.
    preview.fillColor(hexTextToColor(colour));
    setIfGiven(dialog, valueItem, FCString("0x") + hexText(parseHex(colour)));
}

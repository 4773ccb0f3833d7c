/*
 * Moves places and pictures between stored values and the controls of a dialog, and links a place
 * with the position tool. `PlacedFileItems` adds a file to what `showPoint` and `readPoint` do
 * with x and y, so that both directions use the same items. `pointPositionButtons` sends by way of
 * `sendPointToRuzed`, which reads the fields at the moment of sending.
 */
#include "editor/sysscreen/screen_fields.h"

#include "editor/widgets/position_link.h"
#include "lib/core/files/path_name.h"

void PlacedFileItems::show(FCDialogBase& dialog, const PlacedFile& placed) const {
    dialog.setText(file, placed.file);
    showPoint(dialog, at, placed.at);
}

PlacedFile PlacedFileItems::read(const FCDialogBase& dialog) const {
    return {dialog.text(file), readPoint(dialog, at)};
}

Layout placedFileField(EditorDialog& dialog, TextView caption, const PlacedFileItems& items, const FileChoice& choice,
                       TextView placeCaption) {
    return group(caption, row(fileField(dialog, items.file, items.browse, choice).grow(), label(placeCaption),
                              number(items.at.x), number(items.at.y)));
}

void showPoint(FCDialogBase& dialog, const RectItems& items, const StoredPoint& point) {
    dialog.setInt(items.x, point.x);
    dialog.setInt(items.y, point.y);
}

StoredPoint readPoint(const FCDialogBase& dialog, const RectItems& items) {
    return {dialog.textInt(items.x), dialog.textInt(items.y)};
}

Layout pointFields(TextView caption, const RectItems& items) {
    return row(label(caption), number(items.x), number(items.y));
}

void sendPointToRuzed(EditorDialog& dialog, const RectItems& items, int requestId, int size, int pictureItem) {
    const StoredPoint at = readPoint(dialog, items);
    position_tool::Request request{at.x, at.y, size, size};
    // Item 0 stands for no picture. A name that leads to no existing file is left out too, and the
    // tool still gets the point and its square.
    if (pictureItem && dialog.hasText(pictureItem)) {
        const FCString picture = dialog.project().paths().toGamePath(dialog.text(pictureItem));
        if (isFile(picture))
            request.overlay = picture;
    }
    startRuzedEditing(dialog, requestId, request);
}

Layout pointPositionButtons(EditorDialog& dialog, const RectItems& items, int requestId, int size,
                            const PositionButtons& buttons, int pictureItem) {
    // A copy, because the caller's buttons are const. It carries the same `requestId` as the
    // lambda sends, whatever the caller had set there.
    PositionButtons request = buttons;
    request.requestId = requestId;
    return positionButtons(
        dialog, items,
        [&dialog, items, requestId, size, pictureItem] {
            sendPointToRuzed(dialog, items, requestId, size, pictureItem);
        },
        request);
}

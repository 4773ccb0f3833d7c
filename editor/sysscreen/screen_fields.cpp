#include "editor/sysscreen/screen_fields.h"

#include "editor/widgets/position_link.h"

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

void sendPointToRuzed(EditorDialog& dialog, const RectItems& items, int requestId, int size) {
    const StoredPoint at = readPoint(dialog, items);
    startRuzedEditing(dialog.host(), requestId, {at.x, at.y, size, size});
}

Layout pointPositionButtons(EditorDialog& dialog, const RectItems& items, int requestId, int size,
                            const PositionButtons& buttons) {
    PositionButtons request = buttons;
    request.requestId = requestId;
    return positionButtons(
        dialog, items, [&dialog, items, requestId, size] { sendPointToRuzed(dialog, items, requestId, size); },
        request);
}

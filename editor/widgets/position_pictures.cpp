/*
 * Finds the picture that belongs to the dialog's line and opens the position tool with it and the
 * rectangle in the items. Except for a character's body, the lookup takes the scene's lines and
 * the index of the dialog's line, so the result depends on where in the scene that line stands.
 * The picture becomes the background, but sendLayerToRuzed passes it as the overlay. Each path
 * that opens the tool ends in startRuzedEditing, which makes the request pending.
 */
#include "editor/widgets/position_pictures.h"

#include "editor/model/project/characters.h"
#include "editor/model/scene/line_pictures.h"

namespace {

using position_tool::kKeepSize;

int sizeOr(int size, int fallback) {
    return size > 0 ? size : fallback;
}

}  // namespace

// The ids are a copy: one whose item already has text is replaced with kNoItem, so that write
// passes over it and the caller's ids stay intact.
void fillEmptyItems(FCDialogBase& dialog, RectItems items, const FCRect& rect) {
    for (int* item : {&items.x, &items.y, &items.width, &items.height}) {
        if (dialog.hasText(*item))
            *item = kNoItem;
    }
    items.write(dialog, {rect.left, rect.top, rect.width(), rect.height()});
}

bool ruzedWithLastDrawnCg(CommandDialogBase& dialog, const RectItems& items, const PositionOptions& options) {
    const FCString picture = lastDrawnCgPath(dialog.project().paths(), dialog.sceneLines(), dialog.lineIndex());
    if (!picture.empty())
        ruzedWithDialogItems(dialog, items, options, picture);
    return !picture.empty();
}

bool ruzedWithCharacterImage(CommandDialogBase& dialog, const RectItems& items, int characterId,
                             const PositionOptions& options) {
    if (characterId < kFirstUserCharacter)
        return false;
    const auto image = currentCharacterImage(dialog.project(), dialog.sceneLines(), characterId, dialog.lineIndex());
    if (image)
        ruzedWithDialogItems(dialog, items, options, image->path);
    return image.has_value();
}

bool ruzedWithCharacterBody(EditorDialog& dialog, const RectItems& items, int characterId, int bodyId, int requestId) {
    if (characterId < 0 || characterId >= kCharacterIdLimit || bodyId < 0)
        return false;
    // A dialog without size items sends kKeepSize here, not the side of 32 that requestFromItems
    // would use.
    const StoredArea area = items.read(dialog, {-1, -1, kKeepSize, kKeepSize});
    const FCString picture = dialog.project().paths().getCharacterImagePaths(characterId, bodyId).body;
    startRuzedEditing(dialog, requestId, {area.x, area.y, area.width, area.height, picture});
    return true;
}

void ruzedWithClipperFile(CommandDialogBase& dialog, const RectItems& items, int clipperId,
                          const PositionOptions& options) {
    ruzedWithDialogItems(dialog, items, options,
                         clipperFilePath(dialog.project().paths(), dialog.sceneLines(), clipperId, dialog.lineIndex()));
}

void ruzedWithBillboardCg(CommandDialogBase& dialog, const RectItems& items, int billboardId,
                          const PositionOptions& options) {
    const BillboardPicture billboard =
        billboardPicture(dialog.project().paths(), dialog.sceneLines(), billboardId, dialog.lineIndex());
    position_tool::Request request = requestFromItems(dialog, items, options, billboard.path);
    // With an overlay, requestFromItems has set both sides to kKeepSize; the billboard's size
    // replaces that where it is known. A size of 300 by 0 gives a width of 300 and leaves the
    // height at kKeepSize.
    if (!request.overlay.empty()) {
        request.width = sizeOr(billboard.size.cx, kKeepSize);
        request.height = sizeOr(billboard.size.cy, kKeepSize);
    }
    startRuzedEditing(dialog, options.requestId, request);
}

bool ruzedWithLayerImage(CommandDialogBase& dialog, const RectItems& items, int layer, const PositionOptions& options) {
    // Layer kFirstCharacterLayer + 3 is character 3. A number outside the character range is tried
    // as a billboard's id, but a character without a picture is not.
    const int character = layer - kFirstCharacterLayer;
    if (character >= 0 && character < kCharacterIdLimit)
        return ruzedWithCharacterImage(dialog, items, character, options);
    // Looked up beforehand because ruzedWithBillboardCg starts the tool even when the path is
    // empty.
    if (billboardPicture(dialog.project().paths(), dialog.sceneLines(), layer, dialog.lineIndex()).path.empty())
        return false;
    ruzedWithBillboardCg(dialog, items, layer, options);
    return true;
}

void sendLayerToRuzed(CommandDialogBase& dialog, const RectItems& items, int layer, int requestId) {
    const LayerImage image = characterLayerImage(dialog.project(), dialog.sceneLines(), layer, dialog.lineIndex());
    // Must come before items.read, so that the rectangle just filled in is the one sent.
    if (image.rect)
        fillEmptyItems(dialog, items, *image.rect);
    const StoredArea area = items.read(dialog);
    // The picture goes inside the selection, over the runtime's screen when that can be had.
    position_tool::Request request{area.x,
                                   area.y,
                                   sizeOr(area.width, kDefaultPositionSize),
                                   sizeOr(area.height, kDefaultPositionSize),
                                   {},
                                   image.path,
                                   position_tool::GrabScreen};
    // The layer has a rectangle but no picture file, so the canvas takes the size of that
    // rectangle.
    if (image.rect && image.path.empty())
        request.setCanvas(image.rect->width(), image.rect->height());
    startRuzedEditing(dialog, requestId, request);
}

bool sendLayerItemToRuzed(CommandDialogBase& dialog, const RectItems& items, int layerItem, int requestId) {
    // An empty item would read as 0 and be taken for layer 0.
    if (!dialog.hasText(layerItem)) {
        dialog.hint("レイヤーIDを指定して下さい。");
        return false;
    }
    sendLayerToRuzed(dialog, items, dialog.textInt(layerItem), requestId);
    return true;
}

bool editLayerSourceInRuzed(CommandDialogBase& dialog, const RectItems& items, int layer, int requestId,
                            bool keepsAspect) {
    const LayerImage image = characterLayerImage(dialog.project(), dialog.sceneLines(), layer, dialog.lineIndex());
    // Tests the source and not the path: a layer that a line made opens the tool even when its
    // path is empty.
    if (image.source == LayerImage::Source::None)
        return false;
    const PositionOptions options{requestId, {}, keepsAspect ? unsigned{position_tool::LockAspect} : 0u};
    startRuzedEditing(dialog, requestId, requestFromItems(dialog, items, options, image.path));
    return true;
}

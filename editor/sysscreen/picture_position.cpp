/*
 * Builds the position buttons for a picture; sending passes the position tool the place typed in
 * the dialog, a 48 × 48 box and, if the file exists, the picture as overlay.
 */
#include "editor/sysscreen/picture_position.h"

#include "editor/widgets/position_link.h"
#include "lib/core/files/path_name.h"

namespace {

constexpr int kPictureBox = 48;

}  // namespace

Layout picturePositionButtons(EditorDialog& dialog, const RectItems& position, int fileItem,
                              const PositionButtons& buttons) {
    // All but the dialog is captured by value, since this runs after the function has returned;
    // the dialog must outlive the buttons.
    const auto send = [&dialog, position, fileItem, requestId = buttons.requestId] {
        position_tool::Request request{dialog.textInt(position.x), dialog.textInt(position.y), kPictureBox,
                                       kPictureBox};
        const FCString picture = dialog.project().paths().toGamePath(dialog.text(fileItem));
        if (dialog.hasText(fileItem) && isFile(picture))
            request.overlay = picture;
        startRuzedEditing(dialog.host(), requestId, request);
    };
    return positionButtons(dialog, position, send, buttons);
}

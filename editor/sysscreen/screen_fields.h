// The groups of controls that the definitions of the game's screens repeat.
#pragma once

#include "editor/model/commands/sysscreen/screen_parts.h"
#include "editor/widgets/dialog_fields.h"

/// The pictures and select items of the system screens.
inline constexpr FileChoice kScreenPicture{"画像ファイルの選択",
                                           "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\sy\\"};

/// A file with its "参照..." button, and its place.
struct PlacedFileItems {
    int file;
    int browse;
    RectItems at;

    void show(FCDialogBase& dialog, const PlacedFile& placed) const;
    PlacedFile read(const FCDialogBase& dialog) const;
};

/// In a group of its own, the file and the place on one row.
Layout placedFileField(EditorDialog& dialog, TextView caption, const PlacedFileItems& items,
                       const FileChoice& choice = kScreenPicture, TextView placeCaption = "表示位置(x,y)");

void showPoint(FCDialogBase& dialog, const RectItems& items, const StoredPoint& point);
StoredPoint readPoint(const FCDialogBase& dialog, const RectItems& items);
/// The labelled edits of a point.
Layout pointFields(TextView caption, const RectItems& items);

/// The box that a picture's position is shown in by the position tool.
inline constexpr int kPictureBox = 48;

/// Sends a point to the position tool with a rectangle of that size around it, for request `requestId`; with the
/// picture named in `pictureItem` when there is one and it exists.
void sendPointToRuzed(EditorDialog& dialog, const RectItems& items, int requestId, int size, int pictureItem = 0);
/// The buttons of that, and taking the point back.
Layout pointPositionButtons(EditorDialog& dialog, const RectItems& items, int requestId, int size,
                            const PositionButtons& buttons, int pictureItem = 0);

// What the definition dialogs offer when the author looks for a picture of the game's screens.
#pragma once

#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/file_items.h"

inline constexpr char kScreenPictureFilter[] = "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*";
/// Under the game's folder of system pictures.
inline constexpr FileChoice kScreenPicture{"画像ファイルの選択", kScreenPictureFilter, "g\\sy\\"};

/// "<POS" and ">POS" for a picture's position: the tool gets the picture, when there is one, in a box of 48 × 48.
Layout picturePositionButtons(EditorDialog& dialog, const RectItems& position, int fileItem,
                              const PositionButtons& buttons);

// Previews of a picture file or a colour, with the items that describe them.
#pragma once

#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/layout.h"

class FCPictureControl;

inline constexpr COLORREF kNeutralPreviewColour = RGB(0xF0, 0xF0, 0xF0);

/// Where a picture's size is written.
struct PictureSizeItems {
    int size = kNoItem;  ///< as "640x480"
    int width = kNoItem;
    int height = kNoItem;
};

void showMissingPicture(FCDialogBase& dialog, FCPictureControl& preview);
/// A folder's path changes nothing. `effects` are PictureEffects.
void showPictureFile(FCDialogBase& dialog, FCPictureControl& preview, const FCString& path,
                     const PictureSizeItems& items = {}, unsigned effects = 0);
/// `colour` is RRGGBB.
void showColorText(FCDialogBase& dialog, FCPictureControl& preview, TextView colour, int valueItem = kNoItem);

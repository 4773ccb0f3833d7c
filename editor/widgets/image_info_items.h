// Previews and one-line descriptions of the picture, colour or animation that a dialog names.
#pragma once

#include "editor/widgets/editor_dialog.h"

class FCPictureControl;

/// What an item holds.
enum class ImageSource { File, CgId, Colour, AnimationId };

struct ImageInfoItems {
    int text = kNoItem;
    FCPictureControl* preview = nullptr;
    unsigned effects = 0;  ///< PictureEffects
};

/// False when the item is empty or its file is missing.
bool showImageInfo(EditorDialog& dialog, ImageSource source, int sourceItem, const ImageInfoItems& items);
void showDltInfo(EditorDialog& dialog, int id, int textItem, int widthItem, int heightItem);

/// A member of a dialog that previews a CG, which is not loaded again while it is the one shown.
class CgInfo {
public:
    /// An id below 256 is a grey level, and a negative one black.
    void showCgInfo(EditorDialog& dialog, int cgId, const ImageInfoItems& items);
    /// To be called when something else was put into the preview.
    void forget() { shown_.reset(); }

private:
    std::optional<std::pair<int, unsigned>> shown_;  // the id and the effects
};

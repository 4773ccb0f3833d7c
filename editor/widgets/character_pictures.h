// Showing a character's faces, and where a body stands on the game's screen.
#pragma once

#include "editor/model/project/characters.h"
#include "editor/model/project/project.h"
#include "lib/core/ui/dialog_base.h"
#include "lib/media/surface/frame_strip.h"

class FCPictureControl;

/// The faces of one body, which lie side by side in one file.
class FaceStrip {
public:
    /// False, and without faces, when the file is missing.
    bool load(const FCString& path, int faceCount);
    /// False, with the control left alone, when there is no such face.
    bool showFace(FCPictureControl& control, int index) const;

private:
    UxAnimationSurface strip_;
};

/// Draws the body on a plain field of the screen's shape, and writes its size and correction into the item.
void showCharacterBodyPreview(FCDialogBase& dialog, int textItem, FCPictureControl& preview,
                              const ProjectSettings& settings, const CharacterBody& body, const FCVSurface24& picture);

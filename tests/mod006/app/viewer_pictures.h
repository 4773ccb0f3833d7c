// Plain pictures of the viewer's own, drawn for a test game: the map, the frames, buttons and checks.
#pragma once

#include <string>

/// Writes every picture that the viewer shows into the game folder.
void drawViewerPictures(const std::string& gameFolder);

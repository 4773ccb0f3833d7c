// The viewer's plain pictures: the map with a marker at each post, the frames, buttons and checks.
#pragma once

#include <string>

/// Writes every picture that the viewer shows into the game folder, whose "res\c\mp.lyt" places the markers.
void drawViewerPictures(const std::string& gameFolder);

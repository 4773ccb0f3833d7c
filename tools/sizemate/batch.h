// Bringing every picture of a folder to one size.
#pragma once

#include <functional>

#include "tools/sizemate/settings.h"

/// The largest rectangle of the picture's shape that fits the output, centred in it.
FCRect fitIntoOutput(FCSize picture, FCSize output);

/// Writes a BMP file for each picture of the source; other files are passed over. `announce` gets each file's name.
void runBatch(const ResizeSettings& settings, const std::optional<PanelSettings>& panels,
              const std::function<void(const char* name)>& announce);

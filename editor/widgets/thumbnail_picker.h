// Choosing one of the recently used CGs by its picture.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "lib/core/text/string.h"

struct ThumbnailChoice {
    int id;
    FCString previewPath;
    FCString sourceFileName;
};

inline constexpr int kFirstThumbnailButton = 1052;

/// Shows the first 16, and returns the id of the one that is clicked.
std::optional<int> runThumbnailPicker(HWND owner, std::span<const ThumbnailChoice> thumbnails);

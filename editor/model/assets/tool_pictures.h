// How the image tools read pictures and write them as zup files.
#pragma once

#include <optional>

#include "editor/model/project/project_paths.h"

class FCVSurface24;

/// False, and the surface of no use, when the file is missing or holds no picture that can be decoded.
bool loadToolPicture(FCVSurface24& picture, const FCString& path);

/// Writes the picture as a zup file by way of a temporary BMP file, which is gone afterwards. False when nothing was
/// written; an old output then stays as it was.
bool writePictureAsZup(const ProjectPaths& paths, const FCVSurface24& picture, const FCString& output, int writerMode);

/// A picture of patterns side by side, which the position tool shows one at a time: the first pattern alone, written
/// to a temporary BMP file of one pattern's size. Nothing when the file holds fewer than two patterns or none can be
/// read.
struct FirstPattern {
    FCString path;
    int width = 0;
    int height = 0;
};
std::optional<FirstPattern> writeFirstPattern(const ProjectPaths& paths, const FCString& picture);

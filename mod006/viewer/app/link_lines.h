// The lines from the graph windows to their posts' markers, drawn on the 8-bit link layer.
#pragma once

#include <span>

#include "lib/core/system/geometry.h"

class FCVSurface;

struct LinkLine {
    FCPoint from, to;
    int index;  ///< palette index
};

/// Clears the surface and draws the lines, one pixel wide.
void drawLinkLines(FCVSurface& surface, std::span<const LinkLine> lines);
/// Adds one line without clearing.
void drawLinkLine(FCVSurface& surface, const LinkLine& line);

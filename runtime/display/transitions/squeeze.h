// A picture as it looks while it turns about one of its middle lines.
#pragma once

#include "lib/media/surface/surface.h"

/// Each draws over what the target holds. At 90 degrees the picture is seen from the front, at 0 and 180 not at all,
/// and at 270 mirrored. `key` is an index or kNoColorKey.
void squeezeColumns(FCVSurface& target, const FCVSurface& picture, int angle, int key);
void squeezeRows(FCVSurface& target, const FCVSurface& picture, int angle, int key);

// A picture of the size of a game screen, drawn as pictures of games are: it neither packs to nothing nor resists
// packing, as a flat fill or pure noise would.
#pragma once

#include <random>

#include "lib/media/surface/surface24.h"

/// Smooth stripes with a little noise.
inline FCVSurface24 drawnPicture(int width, int height) {
    FCVSurface24 picture(width, height);
    std::minstd_rand random;
    const auto rows = picture.rows();
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; ++x)
            rows[y][x] = makePixel(x * 255 / width, y * 255 / height, ((x + y) % 256) ^ static_cast<int>(random() % 8));
    }
    return picture;
}

// Small surfaces for tests, made from and read back as lists of values from the top left.
#pragma once

#include <random>
#include <vector>

#include "lib/media/surface/surface24.h"

using Values = std::vector<std::uint32_t>;

template <class Surface>
Surface pictureOf(int width, const Values& values) {
    Surface surface(width, static_cast<int>(values.size()) / width);
    const auto rows = surface.rows();
    for (std::size_t i = 0; i < values.size(); ++i)
        rows[i / width][i % width] = values[i];
    return surface;
}

inline FCVSurface indexedOf(int width, const Values& values) {
    return pictureOf<FCVSurface>(width, values);
}

inline FCVSurface24 trueColorOf(int width, const Values& values) {
    return pictureOf<FCVSurface24>(width, values);
}

template <class Surface>
Values valuesOf(const Surface& surface) {
    Values values;
    const auto rows = surface.rows();
    for (int y = 0; y < rows.height; ++y)
        values.insert(values.end(), rows[y], rows[y] + rows.width);
    return values;
}

inline void setAlphaValues(const DibSurface& surface, const Values& values) {
    indexedOf(surface.width(), values).copyTo(*surface.alphaPlane(), {0, 0, 0, 0, surface.width(), surface.height()});
}

/// Values up to `highest`. The first row is all `highest` and the second all 0, and both ends are frequent elsewhere.
template <class Surface>
void fillWithNoise(Surface& surface, std::uint32_t highest, unsigned seed) {
    std::minstd_rand random(seed);
    const auto rows = surface.rows();
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; ++x) {
            const unsigned choice = y < 2 ? y : random() % 8;
            rows[y][x] = choice == 0 ? highest : choice == 1 ? 0 : random() % (highest + 1);
        }
    }
}

/// A pixel made of `formula(byte of a, byte of b)` for blue, green and red.
template <class Formula>
Pixel perChannel(Pixel a, Pixel b, Formula formula) {
    Pixel result = 0;
    for (int shift = 0; shift < 24; shift += 8)
        result |= static_cast<Pixel>(formula(static_cast<int>(a >> shift & 255), static_cast<int>(b >> shift & 255)))
                  << shift;
    return result;
}

// The pictures of the fixtures folder, and comparing surfaces with them.
#pragma once

#include <gmock/gmock.h>

#include "lib/core/files/file.h"
#include "lib/media/surface/surface.h"
#include "lib/media/surface/surface24.h"
#include "tests/support/locations.h"

inline std::string pictureFixture(const std::string& name) {
    return sourcePath("tests/lib/media/image/fixtures/" + name);
}

/// The largest difference in any channel from what ImageMagick reads from that fixture.
inline int differenceFrom(const std::string& name, const FCVSurface24& surface, bool comparesAlpha = true) {
    const Bytes expected = readWholeFile(pictureFixture(name + ".rgba"));
    if (surface.bounds() != FCRect(0, 0, 13, 9))
        return INT_MAX;
    ByteReader reader(expected);
    int largest = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const std::uint8_t* pixel = surface.pixelAddress(x, y);
            for (const int channel : {pixel[2], pixel[1], pixel[0]})
                largest = std::max(largest, std::abs(channel - reader.u8()));
            const int alpha = surface.alphaActive() ? *surface.alphaPlane()->pixelAddress(x, y) : 255;
            largest = std::max(largest, comparesAlpha * std::abs(alpha - reader.u8()));
        }
    }
    return largest;
}

// Made-up sound files, and what decoders make of them.
#pragma once

#include <vector>

#include "lib/media/sound/wave_decoder.h"
#include "tests/support/locations.h"
#include "tests/support/wave_files.h"

inline std::string soundFixture(const std::string& name) {
    return sourcePath("tests/lib/media/sound/fixtures/" + name);
}

/// Stereo frames of one value.
inline Samples level(int value, size_t frames = kWaveBlockFrames) {
    return Samples(frames * 2, static_cast<int16_t>(value));
}

inline int largestDifference(const Samples& a, const Samples& b) {
    int largest = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

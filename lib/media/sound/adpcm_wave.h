// Decodes a whole IMA ADPCM wave file in memory.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lib/media/sound/pcm_format.h"

struct DecodedWave {
    PcmFormat format;
    std::vector<int16_t> samples;  ///< at the file's own rate and channel count
};

/// Gives no samples for a file of another kind, or one whose header contradicts itself.
DecodedWave decodeAdpcmWave(std::span<const uint8_t> file);

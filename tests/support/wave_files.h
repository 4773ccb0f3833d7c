// Samples, and wave files made from them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/media/sound/wave_buffer.h"

using Samples = std::vector<int16_t>;

std::string bytesOf(const Samples& samples);
Samples samplesOf(std::string_view bytes);

struct WaveFileFormat {
    int rate = 44100;
    int channels = 2;
    int bits = 16;
    int formatTag = 1;
};

/// With the usual header of 44 bytes.
std::string waveFile(const Samples& samples, const WaveFileFormat& format = {});

/// All that a decoder has left to give, without the padding of its last buffer.
template <class Decoder>
Samples drain(Decoder& decoder) {
    Samples samples;
    for (FCWaveBuffer buffer; decoder.decode(buffer);)
        samples.insert(samples.end(), buffer.block().begin(), buffer.block().begin() + buffer.valid() / 2);
    return samples;
}

// Uncompressed samples of the rates and widths that can be played, and their conversion to the output format.
#pragma once

#include <cstdint>
#include <span>

#include "lib/media/sound/wave_format.h"

struct PcmFormat {
    int rate = kWaveRate;
    int channels = kWaveChannels;
    int bits = 16;

    bool operator==(const PcmFormat&) const = default;
    /// 8 or 16 bits, mono or stereo, at 11025, 22050 or 44100 Hz. The other operations need this to hold.
    bool isPlayable() const;

    size_t frameBytes() const { return static_cast<size_t>(channels * bits / 8); }
    /// The stored bytes that fill `samples` samples of output.
    size_t sourceBytes(size_t samples) const { return samples / kWaveChannels / (kWaveRate / rate) * frameBytes(); }

    /// Widens and repeats whole frames of `source` while `out` has room; returns the number of frames written.
    size_t convert(std::span<const uint8_t> source, std::span<int16_t> out) const;
};

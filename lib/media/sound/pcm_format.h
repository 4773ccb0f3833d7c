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
    static constexpr int kLowestRate = 4000;
    static constexpr int kHighestRate = 192000;

    /// 8 or 16 bits, mono or stereo, at a rate from kLowestRate to kHighestRate. The other operations need this to
    /// hold.
    bool isPlayable() const;
    /// 11025 and 22050 Hz reach the output rate by repeating each frame; the other rates need a `RateConverter`.
    bool reachesOutputRateByRepeating() const;

    size_t frameBytes() const { return static_cast<size_t>(channels * bits / 8); }
    /// The stored bytes that fill `samples` samples of stereo at 44.1 kHz, or at the stream's own rate where that
    /// cannot be reached by repeating.
    size_t sourceBytes(size_t samples) const { return samples / kWaveChannels / repeats() * frameBytes(); }

    /// Widens whole frames of `source` to 16-bit stereo, and repeats them up to the output rate where that can be
    /// done, while `out` has room; returns the number of frames written.
    size_t convert(std::span<const uint8_t> source, std::span<int16_t> out) const;

private:
    int repeats() const { return reachesOutputRateByRepeating() ? kWaveRate / rate : 1; }
};

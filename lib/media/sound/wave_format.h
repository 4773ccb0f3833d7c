// The one format in which sound is mixed and played: 44.1 kHz, 16-bit stereo, in blocks of 2048 frames.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr int kWaveRate = 44100;
inline constexpr int kWaveChannels = 2;
inline constexpr int kWaveFrameBytes = kWaveChannels * sizeof(int16_t);
inline constexpr int kWaveBytesPerSecond = kWaveRate * kWaveFrameBytes;

inline constexpr int kWaveBlockFrames = 2048;
inline constexpr int kWaveBlockSamples = kWaveBlockFrames * kWaveChannels;
inline constexpr int kWaveBlockBytes = kWaveBlockFrames * kWaveFrameBytes;

/// Gains are fixed point; this one leaves a sample as it is. It is also the highest volume.
inline constexpr int kWaveGainBits = 8;
inline constexpr int kWaveFullGain = 1 << kWaveGainBits;

constexpr int16_t clampSample(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

/// A stored sample: signed, 16 bits, little-endian.
constexpr int16_t sampleAt(const uint8_t* bytes) {
    return static_cast<int16_t>(bytes[0] | bytes[1] << 8);
}

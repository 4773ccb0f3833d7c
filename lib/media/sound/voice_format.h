// The layout of .v voice data, for the decoder and the encoder alike. See docs/formats/sound.md.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lib/media/sound/wave_format.h"

inline constexpr char kVoiceExtension[] = "v";

struct VoiceHeader {
    uint32_t reserved = 0;
    uint16_t blockCount = 0;
    uint16_t lastLength = 0;  ///< of the last block, in the units of its kind
};
static_assert(sizeof(VoiceHeader) == 8);

/// The byte in front of each block.
enum class VoiceKind : uint8_t {
    Silent = 0,
    Adpcm22 = 1,
    Stereo44 = 2,
    Stereo22 = 3,
    Mono22 = 4,
    Mono44 = 6,
    Adpcm44 = 7,
};

/// How a kind of block stores its sound. A full block of every kind plays as long as one block of output.
struct VoiceCoding {
    VoiceKind kind;
    int rate;
    int channels;
    bool adpcm;
    size_t unitSamples;  ///< the samples in one unit of VoiceHeader::lastLength

    constexpr size_t blockSamples() const { return kWaveBlockFrames / (kWaveRate / rate) * channels; }
    /// ADPCM packs two samples into a byte and drops an odd last one.
    constexpr size_t payloadBytes(size_t samples) const { return adpcm ? samples / 2 : samples * sizeof(int16_t); }
};

inline constexpr VoiceCoding kVoiceCodings[] = {
    {VoiceKind::Adpcm22, kWaveRate / 2, 1, true, 1},   {VoiceKind::Stereo44, kWaveRate, 2, false, 2},
    {VoiceKind::Stereo22, kWaveRate / 2, 2, false, 1}, {VoiceKind::Mono22, kWaveRate / 2, 1, false, 1},
    {VoiceKind::Mono44, kWaveRate, 1, false, 2},       {VoiceKind::Adpcm44, kWaveRate, 1, true, 1},
};

/// Null for a silent block and for a kind that nothing writes.
constexpr const VoiceCoding* findVoiceCoding(int kind) {
    for (const VoiceCoding& coding : kVoiceCodings) {
        if (static_cast<int>(coding.kind) == kind)
            return &coding;
    }
    return nullptr;
}

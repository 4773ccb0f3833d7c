// The header of a RIFF wave file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "lib/media/sound/pcm_format.h"

/// How far into a file the decoders look for the chunks in front of the samples.
inline constexpr size_t kWaveHeaderLimit = 4096;

/// Every operation takes the first bytes of the file and looks for chunks only within them.
struct RiffWave {
    static constexpr uint16_t kPcm = 1;
    static constexpr uint16_t kImaAdpcm = 17;
    /// The tag of the samples follows in the extension, as the first bytes of a GUID.
    static constexpr uint16_t kExtensible = 0xFFFE;

    uint16_t formatTag = 0;
    uint16_t channels = 0;
    int sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t samplesPerBlock = 0;  ///< compressed formats only
    uint16_t subFormat = 0;        ///< `kExtensible` only
    size_t dataOffset = 0;
    size_t dataSize = 0;  ///< as stated, which may be more than the file has

    static bool hasSignature(std::span<const uint8_t> head);
    /// Reads the format chunk alone.
    static std::optional<RiffWave> readFormat(std::span<const uint8_t> head);
    /// Also finds the data chunk, which has to come after the format.
    static std::optional<RiffWave> read(std::span<const uint8_t> head);

    size_t dataSizeWithin(uint64_t fileSize) const {
        return static_cast<size_t>(std::min<uint64_t>(dataSize, fileSize - dataOffset));
    }
    /// Nothing unless the data is uncompressed and can be played.
    std::optional<PcmFormat> playableFormat() const;
};

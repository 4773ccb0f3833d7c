// Turns the blocks of .v voice data in memory into blocks of output.
#pragma once

#include <cstdint>
#include <span>

#include "lib/core/files/byte_reader.h"
#include "lib/media/sound/ima_adpcm.h"
#include "lib/media/sound/voice_format.h"
#include "lib/media/sound/wave_buffer.h"

class VoiceReader {
public:
    /// `stream` begins with the header and must outlive the reader.
    explicit VoiceReader(ByteView stream = {});

    /// Decodes one whole block, whatever the buffer's size. False at the end, and from a block that is cut short on.
    bool decode(FCWaveBuffer& buffer);

private:
    /// Returns the number of frames written.
    size_t decodePayload(const VoiceCoding& coding, ByteView payload, std::span<int16_t> out);
    size_t decodeAdpcm(ByteView payload, bool halfRate, std::span<int16_t> out);

    ByteReader reader_;
    int blocksLeft_ = 0;
    size_t lastLength_ = 0;
    ImaAdpcm adpcm_;
};

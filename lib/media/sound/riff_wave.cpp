#include "lib/media/sound/riff_wave.h"

#include "lib/core/files/byte_reader.h"

namespace {

constexpr size_t kTagBytes = 4;

bool acceptSignature(ByteReader& reader) {
    return reader.accept("RIFF") && reader.skip(sizeof(uint32_t)) && reader.accept("WAVE");
}

/// Walks on to the body of a chunk and returns its stated size. Chunks of odd size are taken to have no pad byte.
std::optional<size_t> findChunk(ByteReader& reader, std::string_view wanted) {
    while (reader.ok()) {
        const std::string_view tag = reader.text(kTagBytes);
        const size_t size = reader.u32();
        if (reader.ok() && tag == wanted)
            return size;
        reader.skip(size);
    }
    return std::nullopt;
}

/// Leaves the reader behind the format chunk.
std::optional<RiffWave> takeFormat(ByteReader& reader) {
    const auto size = acceptSignature(reader) ? findChunk(reader, "fmt ") : std::nullopt;
    if (!size)
        return std::nullopt;

    ByteReader chunk(reader.bytes(*size));
    RiffWave wave;
    wave.formatTag = chunk.u16();
    wave.channels = chunk.u16();
    wave.sampleRate = chunk.i32();
    chunk.skip(sizeof(uint32_t));  // bytes per second
    wave.blockAlign = chunk.u16();
    wave.bitsPerSample = chunk.u16();
    if (!chunk.ok())
        return std::nullopt;
    chunk.skip(sizeof(uint16_t));  // the size of the extension, which an uncompressed file may lack altogether
    wave.samplesPerBlock = chunk.u16();
    chunk.skip(sizeof(uint32_t));  // the speakers of the channels
    wave.subFormat = chunk.u16();
    return wave;
}

}  // namespace

bool RiffWave::hasSignature(std::span<const uint8_t> head) {
    ByteReader reader(head);
    return acceptSignature(reader);
}

std::optional<RiffWave> RiffWave::readFormat(std::span<const uint8_t> head) {
    ByteReader reader(head);
    return takeFormat(reader);
}

std::optional<RiffWave> RiffWave::read(std::span<const uint8_t> head) {
    ByteReader reader(head);
    auto wave = takeFormat(reader);
    const auto dataSize = wave ? findChunk(reader, "data") : std::nullopt;
    if (!dataSize)
        return std::nullopt;
    wave->dataOffset = reader.position();
    wave->dataSize = *dataSize;
    return wave;
}

std::optional<PcmFormat> RiffWave::playableFormat() const {
    const PcmFormat format{sampleRate, channels, bitsPerSample};
    if (formatTag != kPcm || !format.isPlayable() || blockAlign != format.frameBytes())
        return std::nullopt;
    return format;
}

#include "lib/media/sound/pcm_decoders.h"

#include "lib/media/sound/riff_wave.h"

namespace {

constexpr size_t kPcmHeaderLimit = 4096;
constexpr int kPcmNoiseLevel = 8;

bool fill(FCWaveBuffer& buffer, const PcmFormat& format, ByteView piece) {
    buffer.clear();
    buffer.setValid(static_cast<int>(format.convert(piece, buffer.samples())) * kWaveFrameBytes);
    return buffer.valid() > 0;
}

}  // namespace

void FCWaveDecoder_PCM::open(const char* path) {
    dataStart_ = dataEnd_ = 0;
    source_.open(path);
    const auto wave = RiffWave::read(source_.view(0, kPcmHeaderLimit));
    if (const auto format = wave ? wave->playableFormat() : std::nullopt) {
        format_ = *format;
        dataStart_ = wave->dataOffset;
        dataEnd_ = dataStart_ + wave->dataSizeWithin(source_.size());
    }
    rewind();
}

bool FCWaveDecoder_PCM::decode(FCWaveBuffer& buffer) {
    const size_t wanted = std::min(format_.sourceBytes(buffer.samples().size()), dataEnd_ - position_);
    const ByteView piece = source_.view(position_, wanted);
    position_ += piece.size();
    if (!fill(buffer, format_, piece))
        return false;
    buffer.markSilenceWithin(kPcmNoiseLevel);
    return true;
}

void FCWaveDecoder_ADPCM::open(const char* path) {
    WaveSource source;
    source.open(path);
    wave_ = decodeAdpcmWave(source.viewAll());
    rewind();
}

void FCWaveDecoder_ADPCM::rewind() {
    unplayed_ = {reinterpret_cast<const uint8_t*>(wave_.samples.data()), wave_.samples.size() * sizeof(int16_t)};
}

bool FCWaveDecoder_ADPCM::decode(FCWaveBuffer& buffer) {
    const size_t wanted = wave_.format.sourceBytes(buffer.samples().size());
    const ByteView piece = unplayed_.first(std::min(wanted, unplayed_.size()));
    unplayed_ = unplayed_.subspan(piece.size());
    if (!fill(buffer, wave_.format, piece))
        return false;
    buffer.markSilence();
    return true;
}

/*
 * Both decoders share one path: the rate stage asks for samples, and stored bytes are taken and
 * converted to 16-bit stereo to meet that. PCM takes its bytes from the file as it plays, ADPCM
 * from samples held in memory.
 */
#include "lib/media/sound/pcm_decoders.h"

#include "lib/media/sound/riff_wave.h"

namespace {

constexpr int kPcmNoiseLevel = 8;

/// `take` gives the next stored bytes, at most as many as it is asked for.
template <class Take>
bool fill(FCWaveBuffer& buffer, const PcmFormat& format, OutputRate& output, Take&& take) {
    buffer.clear();
    // `convert` counts frames, the rate stage samples. For 4096 samples of 8-bit mono at 22050 Hz,
    // 1024 bytes are taken and give 2048 frames.
    const size_t samples = output.fill(buffer.samples(), [&](std::span<int16_t> out) {
        return format.convert(take(format.sourceBytes(out.size())), out) * kWaveChannels;
    });
    buffer.setValid(static_cast<int>(samples * sizeof(int16_t)));
    return buffer.valid() > 0;
}

// `convert` already repeats 22050 Hz up to the output rate, so no converter may be set up for it;
// 48000 Hz is passed on and gets one.
int streamRate(const PcmFormat& format) {
    return format.reachesOutputRateByRepeating() ? kWaveRate : format.rate;
}

}  // namespace

void FCWaveDecoder_PCM::open(const char* path) {
    // An unplayable file keeps this empty range, so that `decode` finds nothing.
    dataStart_ = dataEnd_ = 0;
    source_.open(path);
    const auto wave = RiffWave::read(source_.view(0, kWaveHeaderLimit));
    if (const auto format = wave ? wave->playableFormat() : std::nullopt) {
        format_ = *format;
        dataStart_ = wave->dataOffset;
        dataEnd_ = dataStart_ + wave->dataSizeWithin(source_.size());
    }
    rewind();
}

void FCWaveDecoder_PCM::rewind() {
    position_ = dataStart_;
    output_.start(streamRate(format_));
}

bool FCWaveDecoder_PCM::decode(FCWaveBuffer& buffer) {
    const auto take = [this](size_t bytes) {
        // Stops at the end of the data, so that chunks behind it are not played as sound.
        const ByteView piece = source_.view(position_, std::min(bytes, dataEnd_ - position_));
        position_ += piece.size();
        return piece;
    };
    if (!fill(buffer, format_, output_, take))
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
    // Points into `wave_`, so it must be set anew whenever `wave_` is replaced.
    unplayed_ = {reinterpret_cast<const uint8_t*>(wave_.samples.data()), wave_.samples.size() * sizeof(int16_t)};
    output_.start(streamRate(wave_.format));
}

bool FCWaveDecoder_ADPCM::decode(FCWaveBuffer& buffer) {
    const auto take = [this](size_t bytes) {
        const ByteView piece = unplayed_.first(std::min(bytes, unplayed_.size()));
        unplayed_ = unplayed_.subspan(piece.size());
        return piece;
    };
    if (!fill(buffer, wave_.format, output_, take))
        return false;
    buffer.markSilence();
    return true;
}

// The decoders of wave files: uncompressed, and IMA ADPCM.
#pragma once

#include "lib/media/sound/adpcm_wave.h"
#include "lib/media/sound/resampler.h"
#include "lib/media/sound/wave_decoder.h"
#include "lib/media/sound/wave_source.h"

class FCWaveDecoder_PCM : public FCWaveDecoder {
public:
    void open(const char* path) override;
    void rewind() override;
    bool decode(FCWaveBuffer& buffer) override;
    WaveFileType type() const override { return WaveFileType::Pcm; }

private:
    static constexpr int kViewBytes = 256 * 1024;

    WaveSource source_{kViewBytes};
    PcmFormat format_;
    OutputRate output_;
    size_t dataStart_ = 0;
    size_t dataEnd_ = 0;
    size_t position_ = 0;
};

/// Decodes the whole file when it is opened, so that playing only copies.
class FCWaveDecoder_ADPCM : public FCWaveDecoder {
public:
    void open(const char* path) override;
    void rewind() override;
    bool decode(FCWaveBuffer& buffer) override;
    WaveFileType type() const override { return WaveFileType::Adpcm; }

private:
    DecodedWave wave_;
    ByteView unplayed_;
    OutputRate output_;
};

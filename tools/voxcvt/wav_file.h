// The input of the encoder: an uncompressed wave file, or bare samples in a file named .raw or .pcm.
#pragma once

#include "lib/core/files/file.h"
#include "lib/media/sound/riff_wave.h"
#include "tools/voxcvt/sample_source.h"

class UxWavFile : public SampleSource {
public:
    /// False for a file of another kind or with samples of another width than 16 bits; `refusal` says which.
    bool open(const char* path);
    size_t read(std::span<int16_t> samples) override;
    void rewind();

    /// A file without a header, whose rate and channel count are only assumed.
    bool isRaw() const { return raw_; }
    int sampleRate() const { return header_.sampleRate; }
    int channels() const { return header_.channels; }
    /// Why the last `open` failed.
    const FCString& refusal() const { return refusal_; }

private:
    FCFile file_;
    bool raw_ = false;
    RiffWave header_;
    size_t unreadBytes_ = 0;
    FCString refusal_;
};

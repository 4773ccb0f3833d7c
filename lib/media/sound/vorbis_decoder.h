// The decoder of Ogg Vorbis streams.
#pragma once

#include <memory>

#include "lib/media/sound/resampler.h"
#include "lib/media/sound/sound_signatures.h"
#include "lib/media/sound/wave_decoder.h"
#include "lib/media/sound/wave_source.h"

/// Of more than two channels the front pair is played.
class FCWaveDecoder_VORBIS : public FCWaveDecoder {
public:
    FCWaveDecoder_VORBIS();
    ~FCWaveDecoder_VORBIS() override;

    void open(const char* path) override;
    void openArchived(const UxArchiveEntry& entry) override;
    void rewind() override;
    bool decode(FCWaveBuffer& buffer) override;
    WaveFileType type() const override { return WaveFileType::Vorbis; }
    /// Lets go of the library's state; there is no more data until the next rewind.
    void stop() override;

    /// Reads whole frames in the stream's own channel layout; false when no data is left.
    virtual bool readPcm(std::span<int16_t> pcm);

    /// Why the last rewind found nothing to play, which also goes to the debugger output; empty after a good one.
    std::string_view failure() const { return failure_; }

private:
    class Stream;
    static constexpr int kViewBytes = 128 * 1024;

    FCString name_;
    WaveSource source_{kViewBytes};
    std::unique_ptr<Stream> stream_;
    OutputRate output_;
    std::string_view failure_;
};

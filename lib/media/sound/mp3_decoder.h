// The decoder of MP3 files.
#pragma once

#include <memory>

#include "lib/media/sound/resampler.h"
#include "lib/media/sound/wave_decoder.h"
#include "lib/media/sound/wave_source.h"

struct mpg123_handle_struct;

class FCWaveDecoder_MP3 : public FCWaveDecoder {
public:
    void open(const char* path) override;
    void rewind() override;
    bool decode(FCWaveBuffer& buffer) override;
    WaveFileType type() const override { return WaveFileType::Mp3; }

private:
    struct HandleDeleter {
        void operator()(mpg123_handle_struct* handle) const;
    };
    static constexpr int kViewBytes = 128 * 1024;

    /// Returns the number of bytes written, which is short only at the end of the stream.
    size_t decodeFrames(std::span<std::byte> out);
    bool feed();
    /// Reads until the stream's format is known; false when it cannot be.
    bool readFormat();

    WaveSource source_{kViewBytes};
    size_t position_ = 0;
    std::unique_ptr<mpg123_handle_struct, HandleDeleter> handle_;  // null once the stream has ended
    OutputRate output_;
};

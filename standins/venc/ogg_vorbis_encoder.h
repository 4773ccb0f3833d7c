// Encodes samples as an Ogg Vorbis stream of one logical bitstream.
#pragma once

#include <vorbis/vorbisenc.h>

#include <span>

#include "lib/core/files/byte_reader.h"

class OggVorbisEncoder {
public:
    /// `quality` runs from -0.1 to 1. Throws std::runtime_error when the library refuses the format.
    OggVorbisEncoder(int channels, int rate, float quality);
    OggVorbisEncoder(const OggVorbisEncoder&) = delete;
    OggVorbisEncoder& operator=(const OggVorbisEncoder&) = delete;
    ~OggVorbisEncoder();

    /// Takes whole frames of interleaved samples between -1 and 1.
    void write(std::span<const float> interleaved);
    /// Ends the stream and hands over the file.
    Bytes finish();

private:
    /// No frames mark the end of the stream.
    void analyse(int frames);
    /// Full pages alone, or with ogg_stream_flush whatever is left too.
    void writePages(int (*takePage)(ogg_stream_state*, ogg_page*));

    int channels_;
    vorbis_info info_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    Bytes file_;
};

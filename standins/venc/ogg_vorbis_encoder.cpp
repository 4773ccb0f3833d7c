/*
 * Encodes interleaved samples with libvorbis and gathers the Ogg pages in memory. The constructor
 * puts the three header packets at the front, write feeds the audio in portions, and finish marks
 * the end and moves the bytes out, after which the object has no more use. Both send their data
 * through analyse, which turns finished blocks into packets and lets writePages append the pages
 * they fill.
 */
#include "standins/venc/ogg_vorbis_encoder.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr size_t kFramesAtOnce = 1024;
constexpr int kSerialNumber = 1;

}  // namespace

OggVorbisEncoder::OggVorbisEncoder(int channels, int rate, float quality) : channels_(channels) {
    vorbis_info_init(&info_);
    if (channels < 1 || vorbis_encode_init_vbr(&info_, channels, rate, quality) != 0) {
        // The destructor does not run for a constructor that throws, so info_ is released here.
        vorbis_info_clear(&info_);
        throw std::runtime_error("The Vorbis encoder refuses the format");
    }
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerialNumber);

    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp_, &comment, &headers[0], &headers[1], &headers[2]);
    vorbis_comment_clear(&comment);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream_, &header);
    writePages(ogg_stream_flush);  // the audio begins on a page of its own
}

OggVorbisEncoder::~OggVorbisEncoder() {
    // Clears in the reverse order of setting up; info_ goes last because dsp_ refers to it.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_info_clear(&info_);
}

void OggVorbisEncoder::write(std::span<const float> interleaved) {
    // Samples short of a whole frame at the end are ignored.
    for (size_t frame = 0, frames = interleaved.size() / channels_; frame < frames;) {
        const size_t count = std::min(kFramesAtOnce, frames - frame);
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
        for (size_t i = 0; i < count; ++i, ++frame) {
            for (int channel = 0; channel < channels_; ++channel)
                buffer[channel][i] = interleaved[frame * channels_ + channel];
        }
        analyse(static_cast<int>(count));
    }
}

Bytes OggVorbisEncoder::finish() {
    analyse(0);
    return std::move(file_);
}

void OggVorbisEncoder::analyse(int frames) {
    vorbis_analysis_wrote(&dsp_, frames);
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
        // No packet is taken here, because the bitrate management below hands the packets out.
        vorbis_analysis(&block_, nullptr);
        vorbis_bitrate_addblock(&block_);
        for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp_, &packet) == 1;)
            ogg_stream_packetin(&stream_, &packet);
    }
    writePages(frames == 0 ? ogg_stream_flush : ogg_stream_pageout);
}

void OggVorbisEncoder::writePages(int (*takePage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; takePage(&stream_, &page) != 0;) {
        file_.insert(file_.end(), page.header, page.header + page.header_len);
        file_.insert(file_.end(), page.body, page.body + page.body_len);
    }
}

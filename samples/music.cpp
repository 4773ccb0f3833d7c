#include "samples/music.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>

namespace {

constexpr int kRate = 22050;
constexpr int kNoteSamples = kRate * 3 / 10;
constexpr int kRingingNotes = 5;

/// Semitones above middle C, a bar a row.
constexpr int kTune[] = {
    0,  7, 12, 16, 19, 16, 12, 7,   //
    -3, 4, 9,  12, 16, 12, 14, 16,  //
    -7, 0, 9,  12, 17, 16, 12, 9,   //
    -5, 2, 7,  11, 14, 19, 14, 11,
};

std::vector<float> playTune() {
    constexpr double kMiddleC = 261.63;
    constexpr double kLoudness = 0.2;
    constexpr double kDecay = 0.99982;
    constexpr int kAttackSamples = 60;
    std::vector<float> samples(std::size(kTune) * kNoteSamples);
    for (std::size_t note = 0; note < std::size(kTune); ++note) {
        const double pitch = kMiddleC * std::exp2(kTune[note] / 12.0);
        const std::complex<double> turn = std::polar(kDecay, 2 * std::numbers::pi * pitch / kRate);
        std::complex<double> wave = kLoudness;
        // The last notes ring on into the first bar.
        for (int time = 0; time < kRingingNotes * kNoteSamples; ++time, wave *= turn) {
            samples[(note * kNoteSamples + time) % samples.size()] +=
                wave.imag() * std::min(time, kAttackSamples) / kAttackSamples;
        }
    }
    return samples;
}

class VorbisEncoder {
public:
    VorbisEncoder() {
        constexpr float kQuality = 0.3f;
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, kRate, kQuality) != 0)
            throw std::runtime_error("The Vorbis encoder refuses the format");
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, 1);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_info_clear(&info_);
    }

    Bytes encode(const std::vector<float>& samples) {
        writeHeaders();
        for (auto next = samples.begin(); next != samples.end(); next += kNoteSamples) {
            std::copy_n(next, kNoteSamples, *vorbis_analysis_buffer(&dsp_, kNoteSamples));
            writeAudio(kNoteSamples);
        }
        writeAudio(0);
        return file_;
    }

private:
    void writeHeaders() {
        vorbis_comment comment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&dsp_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream_, &header);
        flushPages();
    }

    /// No samples end the stream.
    void writeAudio(int samples) {
        vorbis_analysis_wrote(&dsp_, samples);
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
        }
        flushPages();
    }

    void flushPages() {
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            file_.insert(file_.end(), page.header, page.header + page.header_len);
            file_.insert(file_.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    Bytes file_;
};

}  // namespace

Bytes composeSampleMusic() {
    return VorbisEncoder().encode(playTune());
}

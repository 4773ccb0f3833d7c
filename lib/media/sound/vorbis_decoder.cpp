/*
 * Plays Ogg Vorbis by pulling: a request for samples asks the codec for finished frames, then for
 * a packet, then a page, then raw bytes from the source. All library state lives in a Stream, and
 * a rewind replaces it with a new one that reads the headers again from position 0. While there is
 * no Stream, after a failed rewind or a stop, both reading methods return false. They share one
 * position in the sound, so what one has read the other does not see.
 */
#include "lib/media/sound/vorbis_decoder.h"

#include <vorbis/codec.h>

#include <cmath>
#include <numeric>

#include "lib/core/files/archive.h"

namespace {

constexpr size_t kReadBytes = 4096;
// Vorbis puts three packets before the sound: identification, comment and setup.
constexpr int kHeaderPackets = 3;

// Values beyond full scale are clamped, so 1.5 gives 32767. NaN needs its own test, as clamping
// would let it through to a conversion that is undefined.
int16_t toSample(float value) {
    const float scaled = value * INT16_MAX;
    return std::isnan(scaled) ? 0 : static_cast<int16_t>(std::clamp<float>(scaled, INT16_MIN, INT16_MAX));
}

/// In the layouts that have a centre channel, it lies between left and right.
int rightChannelOf(int channels) {
    // Mono gives 0, so both sides play the same channel. Stereo gives 1, while 3, 5 and 6 channels
    // are ordered left, centre, right and give 2.
    constexpr int kQuadraphonic = 4;
    return channels == kQuadraphonic ? 1 : std::min(channels - 1, 2);
}

}  // namespace

/// The libraries' state for one pass through the source. Samples not yet asked for stay with the library.
class FCWaveDecoder_VORBIS::Stream {
public:
    explicit Stream(FCWaveDecoder_VORBIS& decoder) : decoder_(decoder) {
        ogg_sync_init(&sync_);
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    // The library structures point at one another, dsp_ to info_ and block_ to dsp_, so a copy
    // would refer to the members of the old object.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Clears the users before what they use: the block before the synthesis state, and that before
    // info_. The members start zeroed, so this also works when readHeaders stopped half way.
    ~Stream() {
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        ogg_stream_clear(&packets_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
        ogg_sync_clear(&sync_);
    }

    /// Returns why the stream cannot be played; empty when it can.
    std::string_view readHeaders() {
        ogg_page page;
        // One read must deliver the complete first page, and the data must begin with it; nothing
        // is searched for further on.
        if (!feed() || ogg_sync_pageout(&sync_, &page) != 1 ||
            ogg_stream_init(&packets_, ogg_page_serialno(&page)) != 0)
            return "no Ogg stream";
        if (!asText({page.body, static_cast<size_t>(page.body_len)}).starts_with(kVorbisIdentification))
            return "an Ogg stream, but not of Vorbis";
        // The page only points into the buffer of sync_, so it has to be handed over before more
        // bytes are fed.
        ogg_stream_pagein(&packets_, &page);
        for (int i = 0; i < kHeaderPackets; ++i) {
            ogg_packet packet;
            if (!nextPacket(packet) || vorbis_synthesis_headerin(&info_, &comment_, &packet) != 0)
                return "damaged Ogg Vorbis headers";
        }
        if (vorbis_synthesis_init(&dsp_, &info_) != 0 || vorbis_block_init(&dsp_, &block_) != 0)
            return "unplayable Ogg Vorbis settings";
        // All results are string literals, so the caller may keep the view after the Stream is
        // gone.
        return {};
    }

    int channels() const { return info_.channels; }
    int rate() const { return static_cast<int>(info_.rate); }

    /// Fills `out` with frames of the given channels; returns the number of samples written.
    size_t read(std::span<int16_t> out, std::span<const int> layout) {
        size_t written = 0;
        // Counts whole frames: room for 5 samples with a layout of 2 channels takes 2 frames and
        // leaves the last sample unwritten. The layout must not be empty.
        while (const size_t room = (out.size() - written) / layout.size()) {
            float** pcm;
            const size_t frames = std::min<size_t>(room, vorbis_synthesis_pcmout(&dsp_, &pcm));
            // No frames ready is not yet the end, since a packet may yield none; only running out
            // of packets ends the loop.
            if (frames == 0 && !synthesise())
                break;
            for (size_t frame = 0; frame < frames; ++frame) {
                for (const int channel : layout)
                    out[written++] = toSample(pcm[channel][frame]);
            }
            // Tells the library how much was consumed; the rest comes back from the next
            // vorbis_synthesis_pcmout.
            vorbis_synthesis_read(&dsp_, static_cast<int>(frames));
        }
        return written;
    }

private:
    bool synthesise() {
        ogg_packet packet;
        if (!nextPacket(packet))
            return false;
        // A packet that cannot be decoded is dropped, and true lets the reading go on with the
        // next one.
        if (vorbis_synthesis(&block_, &packet) == 0)
            vorbis_synthesis_blockin(&dsp_, &block_);
        return true;
    }

    /// Steps over holes that damage has left in the stream.
    bool nextPacket(ogg_packet& packet) {
        for (;;) {
            const int result = ogg_stream_packetout(&packets_, &packet);
            if (result > 0)
                return true;
            // Zero means that the packet needs another page. A negative result reports a hole, and
            // the loop simply asks again.
            if (result == 0 && !nextPage())
                return false;
        }
    }

    bool nextPage() {
        if (ogg_stream_eos(&packets_))
            return false;
        ogg_page page;
        for (int result; (result = ogg_sync_pageout(&sync_, &page)) != 1;) {
            // A negative result means that bytes were skipped to find the next page, so only zero
            // calls for more data.
            if (result == 0 && !feed())
                return false;
        }
        ogg_stream_pagein(&packets_, &page);
        return true;
    }

    bool feed() {
        const ByteView bytes = decoder_.source_.view(position_, kReadBytes);
        auto* buffer = reinterpret_cast<uint8_t*>(ogg_sync_buffer(&sync_, kReadBytes));
        if (bytes.empty() || !buffer)
            return false;
        std::ranges::copy(bytes, buffer);
        // Only the first chunk of the source is descrambled, in the library's buffer and before
        // the library looks at it.
        if (position_ == 0)
            decoder_.descramble({buffer, bytes.size()});
        position_ += bytes.size();
        return ogg_sync_wrote(&sync_, static_cast<long>(bytes.size())) == 0;
    }

    FCWaveDecoder_VORBIS& decoder_;
    size_t position_ = 0;
    ogg_sync_state sync_{};
    ogg_stream_state packets_{};
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
};

FCWaveDecoder_VORBIS::FCWaveDecoder_VORBIS() = default;
FCWaveDecoder_VORBIS::~FCWaveDecoder_VORBIS() = default;

void FCWaveDecoder_VORBIS::open(const char* path) {
    name_ = path;
    source_.open(path);
    rewind();
}

void FCWaveDecoder_VORBIS::openArchived(const UxArchiveEntry& entry) {
    name_ = entry.groupPath;
    source_.open(entry);
    rewind();
}

void FCWaveDecoder_VORBIS::rewind() {
    stream_ = std::make_unique<Stream>(*this);
    failure_ = stream_->readHeaders();
    if (failure_.empty()) {
        output_.start(stream_->rate());
        return;
    }
    // failure_ outlives this because it refers to a literal. It is printed with an explicit
    // length, as a string_view promises no terminator.
    stream_.reset();
    OutputDebugStringA(FCString::format("FCWaveDecoder_VORBIS: %s is %.*s\n", name_.c_str(),
                                        static_cast<int>(failure_.size()), failure_.data())
                           .c_str());
}

void FCWaveDecoder_VORBIS::stop() {
    stream_.reset();
}

bool FCWaveDecoder_VORBIS::decode(FCWaveBuffer& buffer) {
    if (!stream_)
        return false;
    buffer.clear();
    const int layout[] = {0, rightChannelOf(stream_->channels())};
    const size_t samples =
        output_.fill(buffer.samples(), [&](std::span<int16_t> out) { return stream_->read(out, layout); });
    buffer.setValid(static_cast<int>(samples * sizeof(int16_t)));
    buffer.setSilent(false);
    return buffer.valid() > 0;
}

// Goes around output_, so the samples keep the stream's own rate as well as all its channels.
bool FCWaveDecoder_VORBIS::readPcm(std::span<int16_t> pcm) {
    if (!stream_)
        return false;
    std::vector<int> layout(stream_->channels());
    std::iota(layout.begin(), layout.end(), 0);
    return stream_->read(pcm, layout) > 0;
}

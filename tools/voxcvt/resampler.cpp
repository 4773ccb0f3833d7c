/*
 * Converts samples with plain functions that keep nothing between calls, each turning one chunk
 * into a new vector. ConvertedSource feeds them from the source below it and hands the results out
 * in whatever portions the caller asks for. A change of both channel count and rate stacks two
 * such sources, the channel stage nearest the input.
 */
#include "tools/voxcvt/resampler.h"

#include <functional>
#include <vector>

namespace {

using Samples = std::vector<int16_t>;

/// Part of the output: doubling the rate starts afresh, by repeating a frame, in each chunk.
constexpr size_t kChunkSamples = 16384;

// The sum is formed in int, so two 16-bit samples cannot overflow it. Halves are cut towards zero:
// 3 and 4 give 3, -3 and -4 give -3.
int16_t average(int a, int b) {
    return static_cast<int16_t>((a + b) / 2);
}

Samples monoToStereo(const Samples& in) {
    Samples out;
    for (const int16_t sample : in)
        out.insert(out.end(), 2, sample);
    return out;
}

// Puts the average of a frame and the one before it ahead of each frame. Mono 10, 20 becomes 10,
// 10, 15, 20.
Samples doubleRate(const Samples& in, size_t channels) {
    Samples out;
    for (size_t frame = 0; frame + channels <= in.size(); frame += channels) {
        // An index of samples, not of frames, hence the step back by the channel count.
        const size_t before = frame == 0 ? 0 : frame - channels;
        for (size_t channel = 0; channel < channels; ++channel)
            out.push_back(average(in[before + channel], in[frame + channel]));
        out.insert(out.end(), in.begin() + frame, in.begin() + frame + channels);
    }
    return out;
}

Samples halveRate(const Samples& in, size_t channels) {
    Samples out;
    // Stereo 10, 100, 20, 200 becomes 15, 150, as each channel is averaged with itself. A rest too
    // short for two frames is dropped; full chunks leave none, since their size divides by four.
    for (size_t frame = 0; frame + 2 * channels <= in.size(); frame += 2 * channels) {
        for (size_t channel = 0; channel < channels; ++channel)
            out.push_back(average(in[frame + channel], in[frame + channels + channel]));
    }
    return out;
}

/// Left and right are averaged just as two successive mono samples are.
Samples stereoToMono(const Samples& in) {
    return halveRate(in, 1);
}

/// Passes another source through a conversion, a chunk at a time.
class ConvertedSource : public SampleSource {
public:
    using Conversion = std::function<Samples(const Samples&)>;

    ConvertedSource(std::unique_ptr<SampleSource> source, Conversion convert)
        : source_(std::move(source)), convert_(std::move(convert)) {}

    size_t read(std::span<int16_t> samples) override {
        size_t count = 0;
        // Samples left over from an earlier call go out before a new chunk is fetched. At the end
        // the source gives an empty chunk, which converts to nothing and stops the loop.
        while (count < samples.size() && (next_ < converted_.size() || convertChunk()))
            samples[count++] = converted_[next_++];
        return count;
    }

private:
    bool convertChunk() {
        Samples chunk(kChunkSamples);
        chunk.resize(source_->read(chunk));
        converted_ = convert_(chunk);
        next_ = 0;
        return !converted_.empty();
    }

    std::unique_ptr<SampleSource> source_;
    Conversion convert_;
    Samples converted_;
    size_t next_ = 0;
};

}  // namespace

std::unique_ptr<SampleSource> resample(std::unique_ptr<SampleSource> source, const PcmFormat& from,
                                       const PcmFormat& to) {
    if (!from.isPlayable() || from.rate < kWaveRate / 2)
        return nullptr;
    if (from.channels != to.channels)
        source = std::make_unique<ConvertedSource>(std::move(source), to.channels == 1 ? stereoToMono : monoToStereo);
    if (from.rate != to.rate) {
        const auto convert = to.rate > from.rate ? doubleRate : halveRate;
        // The channel stage, if there is one, has run before this, so frames have the target's
        // channel count.
        source = std::make_unique<ConvertedSource>(
            std::move(source), [convert, channels = to.channels](const Samples& in) { return convert(in, channels); });
    }
    return source;
}

/*
 * Puts up to two conversion stages in front of a source: the channel count is changed first, then
 * the rate, so the rate converter already works in the channel count of the target. Nothing is
 * converted until the caller reads from the outermost stage, which pulls chunks through the stages
 * below it.
 */
#include "tools/voxcvt/resampled_source.h"

#include <functional>
#include <vector>

#include "lib/media/sound/resampler.h"

namespace {

using Samples = std::vector<int16_t>;

constexpr size_t kChunkSamples = 16384;

/// Passes another source through a conversion, a chunk at a time. An empty chunk ends the stream.
class ConvertedSource : public SampleSource {
public:
    using Conversion = std::function<Samples(std::span<const int16_t>)>;

    ConvertedSource(std::unique_ptr<SampleSource> source, Conversion convert)
        : source_(std::move(source)), convert_(std::move(convert)) {}

    size_t read(std::span<int16_t> samples) override {
        size_t count = 0;
        while (count < samples.size() && (next_ < converted_.size() || convertChunk()))
            samples[count++] = converted_[next_++];
        return count;
    }

private:
    bool convertChunk() {
        // Without this, each read past the end would convert an empty chunk again, and so finish
        // the rate converter a second time.
        if (ended_)
            return false;
        Samples chunk(kChunkSamples);
        chunk.resize(source_->read(chunk));
        // The empty chunk is still converted below, once, and what comes out of that is delivered
        // as the last samples.
        ended_ = chunk.empty();
        converted_ = convert_(chunk);
        next_ = 0;
        return !converted_.empty();
    }

    std::unique_ptr<SampleSource> source_;
    Conversion convert_;
    Samples converted_;
    size_t next_ = 0;
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<SampleSource> resample(std::unique_ptr<SampleSource> source, const PcmFormat& from,
                                       const PcmFormat& to) {
    // The source is owned here by now, so it is destroyed along with a null result.
    if (!from.isPlayable())
        return nullptr;
    if (from.channels != to.channels)
        source = std::make_unique<ConvertedSource>(std::move(source), to.channels == 1 ? stereoToMono : monoToStereo);
    if (from.rate != to.rate) {
        // Shared because std::function needs a copyable callable; one converter serves all chunks
        // of the stream.
        auto converter = std::make_shared<RateConverter>(from.rate, to.rate, to.channels);
        source = std::make_unique<ConvertedSource>(std::move(source), [converter](std::span<const int16_t> in) {
            Samples out;
            if (in.empty())
                converter->finish(out);
            else
                converter->convert(in, out);
            return out;
        });
    }
    return source;
}

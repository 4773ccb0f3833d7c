#include "tools/voxcvt/resampled_source.h"

#include <functional>
#include <vector>

#include "lib/media/sound/resampler.h"

namespace {

using Samples = std::vector<int16_t>;

/// Samples taken from the source at once: doubling the rate starts afresh, by repeating a frame, in each chunk.
constexpr size_t kChunkSamples = 16384;

/// Passes another source through a conversion, a chunk at a time.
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
        source = std::make_unique<ConvertedSource>(
            std::move(source),
            [convert, channels = to.channels](std::span<const int16_t> in) { return convert(in, channels); });
    }
    return source;
}

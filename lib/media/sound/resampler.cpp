/*
 * Changes channel counts and sample rates in integer arithmetic. `RateConverter` holds back one
 * input frame to interpolate towards the next, and `OutputRate` queues its results until a
 * caller's buffer can be filled.
 */
#include "lib/media/sound/resampler.h"

namespace {

using Samples = std::vector<int16_t>;

int64_t floorDivide(int64_t a, int64_t b) {
    // Plain division truncates toward zero; this keeps rounding even across it, so -3 / 2 gives
    // -2.
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

Samples monoToStereo(std::span<const int16_t> mono) {
    Samples out;
    out.reserve(mono.size() * 2);
    for (const int16_t sample : mono)
        out.insert(out.end(), 2, sample);
    return out;
}

Samples stereoToMono(std::span<const int16_t> stereo) {
    Samples out;
    out.reserve(stereo.size() / 2);
    for (size_t frame = 0; frame + 1 < stereo.size(); frame += 2)
        out.push_back(static_cast<int16_t>((stereo[frame] + stereo[frame + 1]) / 2));
    return out;
}

RateConverter::RateConverter(int fromRate, int toRate, size_t channels)
    : span_(2 * int64_t{toRate}), step_(2 * int64_t{fromRate}), channels_(channels) {
    restart();
}

void RateConverter::convert(std::span<const int16_t> in, Samples& out) {
    out.reserve(out.size() + static_cast<size_t>(static_cast<int64_t>(in.size()) * span_ / step_) + channels_);
    // An incomplete frame at the end of a piece is dropped, so pieces must hold whole frames.
    for (size_t frame = 0; frame + channels_ <= in.size(); frame += channels_) {
        const auto later = in.subspan(frame, channels_);
        if (previous_.empty())
            previous_.assign(later.begin(), later.end());
        else
            emit(later, out);
    }
}

void RateConverter::emit(std::span<const int16_t> later, Samples& out) {
    for (; moment_ < span_; moment_ += step_) {
        // The moment is negative only at the start of a stream whose rate is raised; weight 0 then
        // repeats the first frame.
        const int64_t weight = std::max<int64_t>(moment_, 0);
        for (size_t channel = 0; channel < channels_; ++channel) {
            const int64_t mixed = previous_[channel] * (span_ - weight) + later[channel] * weight;
            out.push_back(clampSample(floorDivide(mixed + span_ / 2, span_)));
        }
    }
    // `later` becomes `previous_`, so the moment is now measured from it.
    moment_ -= span_;
    previous_.assign(later.begin(), later.end());
}

void RateConverter::finish(Samples& out) {
    if (!previous_.empty()) {
        // The last frame reaches half a span past its middle. A lone frame going from 22050 to
        // 44100 Hz has moments -22050 and 22050, and so comes out twice.
        for (; moment_ < span_ / 2; moment_ += step_)
            out.insert(out.end(), previous_.begin(), previous_.end());
    }
    restart();
}

void RateConverter::restart() {
    previous_.clear();
    // From 88200 to 44100 Hz this is 44100 of a span of 88200: halfway, which averages the first
    // pair.
    moment_ = (step_ - span_) / 2;
}

void OutputRate::start(int streamRate) {
    converter_.reset();
    if (streamRate != kWaveRate && streamRate > 0)
        converter_.emplace(streamRate, kWaveRate, kWaveChannels);
    waiting_.clear();
    taken_ = 0;
    ended_ = false;
}

void OutputRate::take(std::span<const int16_t> stereo) {
    // Drops what was given out before more is appended, so the queue does not grow with the
    // stream.
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(taken_));
    taken_ = 0;
    if (stereo.empty()) {
        // `fill` gets here only with a converter in place, and `ended_` keeps it from asking for
        // more afterwards.
        converter_->finish(waiting_);
        ended_ = true;
    } else {
        converter_->convert(stereo, waiting_);
    }
}

size_t OutputRate::give(std::span<int16_t> out) {
    const size_t count = std::min(out.size(), waiting_.size() - taken_);
    std::copy_n(waiting_.begin() + static_cast<std::ptrdiff_t>(taken_), count, out.begin());
    taken_ += count;
    return count;
}

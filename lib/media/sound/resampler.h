// Conversions of interleaved 16-bit samples between mono and stereo, and from one rate to another.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "lib/media/sound/wave_format.h"

/// Each sample becomes a frame of two equal samples.
std::vector<int16_t> monoToStereo(std::span<const int16_t> mono);
/// Left and right are averaged, truncated toward zero.
std::vector<int16_t> stereoToMono(std::span<const int16_t> stereo);

/// Brings frames from one rate to another. Each frame stands for the moment at its middle; an output frame is
/// interpolated linearly between the two input frames around its moment, and before the first or past the last input
/// frame it repeats that frame. So halving the rate averages pairs of frames, and N frames give N * to / from.
/// A stream may come in pieces of any size: the converter keeps its place between them. An output frame is given out
/// once the input frame after its moment has come; `finish` gives out those of the last input frame.
class RateConverter {
public:
    RateConverter(int fromRate, int toRate, size_t channels);

    void convert(std::span<const int16_t> in, std::vector<int16_t>& out);
    /// Gives out what is still owed, and starts afresh.
    void finish(std::vector<int16_t>& out);
    void restart();

private:
    void emit(std::span<const int16_t> later, std::vector<int16_t>& out);

    // Moments are counted in units of 1 / (2 * to) input frames, so that each input frame spans `span_` units and each
    // output frame `step_`.
    int64_t span_;
    int64_t step_;
    size_t channels_;
    std::vector<int16_t> previous_;  ///< empty before the first frame
    int64_t moment_;                 ///< of the next output frame, after `previous_`
};

/// A decoder's stereo frames at the stream's own rate, brought to the output rate and kept until they are asked for.
class OutputRate {
public:
    /// Forgets what was waiting.
    void start(int streamRate);
    bool converts() const { return converter_.has_value(); }

    /// Fills `out` as far as `produce` has frames, which writes stereo frames at the stream's rate into the span it
    /// is given and returns the number of samples written, 0 at the end. Returns the number of samples in `out`.
    template <class Produce>
    size_t fill(std::span<int16_t> out, Produce&& produce) {
        if (!converter_)
            return produce(out);
        while (waiting_.size() - taken_ < out.size() && !ended_) {
            piece_.resize(kPieceSamples);
            const size_t produced = produce(std::span(piece_));
            take(std::span(piece_).first(produced));
        }
        return give(out);
    }

private:
    static constexpr size_t kPieceSamples = kWaveBlockSamples;

    void take(std::span<const int16_t> stereo);
    size_t give(std::span<int16_t> out);

    std::optional<RateConverter> converter_;
    std::vector<int16_t> piece_;
    std::vector<int16_t> waiting_;
    size_t taken_ = 0;
    bool ended_ = false;
};

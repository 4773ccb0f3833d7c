#include "lib/media/sound/resampler.h"

namespace {

using Samples = std::vector<int16_t>;

int16_t average(int a, int b) {
    return static_cast<int16_t>((a + b) / 2);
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
    return halveRate(stereo, 1);  // left and right are averaged just as two successive mono samples are
}

Samples doubleRate(std::span<const int16_t> in, size_t channels) {
    Samples out;
    out.reserve(in.size() * 2);
    for (size_t frame = 0; frame + channels <= in.size(); frame += channels) {
        const size_t before = frame == 0 ? 0 : frame - channels;
        for (size_t channel = 0; channel < channels; ++channel)
            out.push_back(average(in[before + channel], in[frame + channel]));
        out.insert(out.end(), in.begin() + frame, in.begin() + frame + channels);
    }
    return out;
}

Samples halveRate(std::span<const int16_t> in, size_t channels) {
    Samples out;
    out.reserve(in.size() / 2);
    for (size_t frame = 0; frame + 2 * channels <= in.size(); frame += 2 * channels) {
        for (size_t channel = 0; channel < channels; ++channel)
            out.push_back(average(in[frame + channel], in[frame + channels + channel]));
    }
    return out;
}

/*
 * Turns stored frames into interleaved 16-bit stereo in a single pass. `isPlayable` has to hold
 * first: 4-bit mono, for one, would make the frame size 0, by which `convert` divides.
 */
#include "lib/media/sound/pcm_format.h"

namespace {

int16_t widen(uint8_t unsignedSample) {
    // Moves the midpoint to zero: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    return static_cast<int16_t>(unsignedSample * 256 + INT16_MIN);
}

}  // namespace

bool PcmFormat::isPlayable() const {
    return rate >= kLowestRate && rate <= kHighestRate && (channels == 1 || channels == 2) && (bits == 8 || bits == 16);
}

bool PcmFormat::reachesOutputRateByRepeating() const {
    return rate == kWaveRate || rate == kWaveRate / 2 || rate == kWaveRate / 4;
}

size_t PcmFormat::convert(std::span<const uint8_t> source, std::span<int16_t> out) const {
    const size_t step = frameBytes();
    const size_t frames = std::min(source.size(), sourceBytes(out.size())) / step;
    // The default format is the output format itself, so the bytes are copied unchanged.
    if (*this == PcmFormat()) {
        std::copy_n(source.begin(), frames * step, reinterpret_cast<uint8_t*>(out.data()));
        return frames;
    }

    // With offset 0, mono reads the same sample for both sides; 16-bit stereo has its right sample
    // 2 bytes on.
    const size_t rightOffset = channels == 2 ? step / 2 : 0;
    const int repeats = this->repeats();
    const auto read = [this](const uint8_t* sample) { return bits == 8 ? widen(*sample) : sampleAt(sample); };

    int16_t* to = out.data();
    for (size_t frame = 0; frame < frames; ++frame) {
        const uint8_t* from = source.data() + frame * step;
        const int16_t left = read(from);
        const int16_t right = read(from + rightOffset);
        for (int i = 0; i < repeats; ++i) {
            *to++ = left;
            *to++ = right;
        }
    }
    return frames * repeats;
}

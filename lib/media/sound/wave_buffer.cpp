/*
 * Holds one block of 16-bit stereo samples and adds it to the mixer's 32-bit sums or to another
 * block. The silent flag lets both ways of mixing skip a block without looking at its samples, so
 * whoever writes samples must also set the flag.
 */
#include "lib/media/sound/wave_buffer.h"

#include <emmintrin.h>

namespace {

constexpr int kNoiseLevel = 32;
constexpr int kVectorSamples = sizeof(__m128i) / sizeof(int16_t);

/// Each 32-bit lane of `samples` holds a sample in its low half, each lane of `gains` the gain for it.
void addLanes(int32_t* sums, __m128i samples, __m128i gains) {
    auto* lanes = reinterpret_cast<__m128i*>(sums);
    // The upper half of each sample lane is zero, so the multiply-add yields just sample times
    // gain. The gain must fit into 16 signed bits.
    const __m128i scaled = _mm_srai_epi32(_mm_madd_epi16(samples, gains), kWaveGainBits);
    _mm_storeu_si128(lanes, _mm_add_epi32(_mm_loadu_si128(lanes), scaled));
}

}  // namespace

bool samplesWithin(std::span<const int16_t> samples, int threshold) {
    // Taking the sample as int matters for -32768, whose negation does not fit into 16 bits.
    return std::ranges::all_of(samples, [=](int sample) { return std::max(sample, -sample) <= threshold; });
}

FCWaveBuffer::FCWaveBuffer(int size) : size_(std::clamp(size, 0, kWaveBlockBytes)) {}

void FCWaveBuffer::setValid(int bytes) {
    // A decoder may write a whole block into a smaller buffer; the bytes beyond size_ do not count
    // as valid.
    valid_ = std::min(bytes, size_);
}

void FCWaveBuffer::clear() {
    samples_.fill(0);
    silent_ = true;
    valid_ = size_;
}

void FCWaveBuffer::markSilence() {
    markSilenceWithin(kNoiseLevel);
}

void FCWaveBuffer::markSilenceWithin(int threshold) {
    silent_ = threshold > 0 && samplesWithin(samples(), threshold);
}

bool FCWaveBuffer::mixInto(WaveAccumulator& accumulator, int left, int right) const {
    if (silent_ || left + right == 0)
        return false;

    const __m128i gains = _mm_setr_epi32(left, right, left, right);
    const __m128i zero = _mm_setzero_si128();
    // Always takes the full block, whose length must be a multiple of 8 samples. The low and high
    // halves give four lanes each, in the order left, right, left, right of the gains.
    for (int i = 0; i < kWaveBlockSamples; i += kVectorSamples) {
        const __m128i samples = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples_.data() + i));
        addLanes(accumulator.data() + i, _mm_unpacklo_epi16(samples, zero), gains);
        addLanes(accumulator.data() + i + kVectorSamples / 2, _mm_unpackhi_epi16(samples, zero), gains);
    }
    return true;
}

void FCWaveBuffer::addScaled(FCWaveBuffer& target, int gain, int sourceFrame, int targetFrame) const {
    if (silent_)
        return;

    const auto from = block().subspan(sourceFrame * kWaveChannels);
    const auto to = target.block().subspan(targetFrame * kWaveChannels);
    // The shorter remainder decides, so neither block is overrun. The product is formed in 64 bits
    // and scaled down before the sum is clamped.
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i)
        to[i] = clampSample(to[i] + (int64_t{gain} * from[i] >> kWaveGainBits));
    target.silent_ = false;
}

/*
 * Transforms real samples by treating each two neighbours as one complex number, which halves the
 * length of the transform. A forward run transforms these pairs and then separates them into the
 * spectrum of the real samples; an inverse run undoes the two steps in the opposite order and
 * scales the result. Both work in place on the channel buffers that load fills. The channel count
 * that load sets also decides how many buffers the later calls touch, so it comes first.
 */
#include "lib/media/sound/fft.h"

#include <numbers>

#include "lib/media/sound/wave_format.h"

namespace {

using Complex = std::complex<double>;

/// The standard operator also checks every product for infinities, which costs more than the product.
Complex multiply(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// Counts `reversed` up from the top bit, carrying downward: for 8 values it runs 4, 2, 6, 1, 5, 3,
// 7. This needs a power of two.
void sortByReversedIndex(std::span<Complex> values) {
    for (size_t i = 1, reversed = 0; i < values.size(); ++i) {
        size_t bit = values.size() / 2;
        for (; reversed & bit; bit /= 2)
            reversed ^= bit;
        reversed |= bit;
        // Swaps each couple once; a second swap would undo the first.
        if (i < reversed)
            std::swap(values[i], values[reversed]);
    }
}

}  // namespace

void UxFFT::setSize(int size) {
    twiddles_.resize(size / 2);
    for (int k = 0; k < size / 2; ++k)
        twiddles_[k] = std::polar(1.0, 2 * std::numbers::pi * k / size);
    for (auto& pairs : data_)
        pairs.resize(size / 2);
}

std::span<const double> UxFFT::data(int channel) const {
    // An array of std::complex may be read as doubles, real part first, so n/2 pairs show as n
    // values in sample order.
    return {reinterpret_cast<const double*>(data_[channel].data()), data_[channel].size() * 2};
}

void UxFFT::load(std::span<const int16_t> samples, int channels) {
    channels_ = channels == 2 ? 2 : 1;
    const size_t frames = std::min(samples.size() / channels_, data(0).size());
    for (int channel = 0; channel < channels_; ++channel) {
        auto* values = reinterpret_cast<double*>(data_[channel].data());
        for (size_t i = 0; i < frames; ++i)
            values[i] = samples[i * channels_ + channel];
    }
}

void UxFFT::store(std::span<int16_t> out) const {
    for (int channel = 0; channel < channels_; ++channel) {
        const auto values = data(channel);
        for (size_t i = 0; i < values.size(); ++i)
            out[i * channels_ + channel] = clampSample(static_cast<int32_t>(values[i]));
    }
}

void UxFFT::forward() {
    for (auto& pairs : std::span(data_).first(channels_)) {
        transformPairs(pairs, Direction::Forward);
        separateHalves(pairs, Direction::Forward);
        // With a size of 8 there are 4 pairs, and pairs 2 and 3 are cleared. The highest frequency
        // survives because it is kept in pair 0.
        if (channels_ == 2)
            std::ranges::fill(std::span(pairs).last(pairs.size() / 2), Complex());
    }
}

void UxFFT::inverse() {
    for (auto& pairs : std::span(data_).first(channels_)) {
        separateHalves(pairs, Direction::Inverse);
        transformPairs(pairs, Direction::Inverse);
        // The two transforms together multiply by the number of pairs; separateHalves has already
        // taken out its own factor of 2.
        const double scale = 1.0 / static_cast<double>(pairs.size());
        for (Complex& pair : pairs)
            pair *= scale;
    }
}

Complex UxFFT::twiddle(size_t k, Direction direction) const {
    return direction == Direction::Forward ? twiddles_[k] : std::conj(twiddles_[k]);
}

/// The complex transform of half the length: even samples are the real parts, odd ones the imaginary parts.
void UxFFT::transformPairs(std::span<Complex> pairs, Direction direction) const {
    sortByReversedIndex(pairs);
    for (size_t half = 1; half < pairs.size(); half *= 2) {
        for (size_t k = 0; k < half; ++k) {
            // The table is made for the full length n, so each stage strides through it. With n =
            // 16 there are 8 pairs, and half = 2, k = 1 takes entry 4, a quarter turn.
            const Complex factor = twiddle(k * (pairs.size() / half), direction);
            for (size_t i = k; i < pairs.size(); i += 2 * half) {
                const Complex turned = multiply(factor, pairs[i + half]);
                pairs[i + half] = pairs[i] - turned;
                pairs[i] += turned;
            }
        }
    }
}

/// Converts between the spectrum of the pairs and that of the real samples, by way of the spectra of the even and
/// the odd samples, which are the symmetric and the antisymmetric half of either.
void UxFFT::separateHalves(std::span<Complex> pairs, Direction direction) const {
    const bool forward = direction == Direction::Forward;
    const Complex first = pairs[0];
    // The lowest and the highest frequency are both real, so they share one entry: the even
    // samples' sum plus and minus that of the odd ones.
    pairs[0] = Complex(first.real() + first.imag(), first.real() - first.imag()) * (forward ? 1.0 : 0.5);

    const Complex quarterTurn(0, forward ? -1 : 1);
    // Entries k and size - k are read before either is written, as each needs the other. The
    // middle one is its own mirror, and both writes give it the same value.
    for (size_t k = 1; k <= pairs.size() / 2; ++k) {
        const Complex mirrored = std::conj(pairs[pairs.size() - k]);
        const Complex even = (pairs[k] + mirrored) * 0.5;
        const Complex odd = multiply(multiply(quarterTurn, twiddle(k, direction)), (pairs[k] - mirrored) * 0.5);
        pairs[k] = even + odd;
        pairs[pairs.size() - k] = std::conj(even - odd);
    }
}

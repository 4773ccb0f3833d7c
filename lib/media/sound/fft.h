// The real Fourier transform of blocks of 16-bit samples, mono or stereo.
#pragma once

#include <array>
#include <complex>
#include <cstdint>
#include <span>
#include <vector>

/// After `forward`, entries 2k and 2k + 1 of a channel are the sums of x[j] cos(2πjk/n) and x[j] sin(2πjk/n).
/// Entry 0 is the plain sum of the samples and entry 1 their alternating sum.
class UxFFT {
public:
    static constexpr int kMaxSize = 8192;

    explicit UxFFT(int size = kMaxSize) { setSize(size); }

    /// `size` is a power of two, at least 4. Nothing else allocates.
    void setSize(int size);
    /// Takes up to `size` frames: interleaved pairs for 2 channels, else mono.
    void load(std::span<const int16_t> samples, int channels);
    /// In stereo this also clears the frequencies from a quarter of the sample rate up, but for the highest.
    void forward();
    void inverse();
    /// Writes `size` frames, truncated toward zero and clamped.
    void store(std::span<int16_t> out) const;

    std::span<const double> data(int channel) const;

private:
    using Complex = std::complex<double>;
    enum class Direction { Forward, Inverse };

    void transformPairs(std::span<Complex> pairs, Direction direction) const;
    void separateHalves(std::span<Complex> pairs, Direction direction) const;
    Complex twiddle(size_t k, Direction direction) const;

    int channels_ = 1;
    std::array<std::vector<Complex>, 2> data_;  // n real values, worked on as n/2 complex ones
    std::vector<Complex> twiddles_;             // exp(2πik/n) for k < n/2
};

// Lanczos resampling. Rows are numbered from the bottom here, which decides how the truncated weights fall.
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "lib/media/surface/pixel_lanes.h"
#include "lib/media/surface/scaling.h"

using namespace lanes;

namespace {

constexpr int kLobes = 3;
// A weight of 1.0 becomes 16384, so a signed 16-bit weight can reach just under 2.0 and can also
// be negative.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// The result is negative between 1 and 2 pixels from the centre, so a weighted sum can fall below
// 0 or exceed 255; QuadSum::pixels saturates it.
double lanczos3(double x) {
    // At 0 the formula below would divide zero by zero; its limit there is 1.
    if (std::abs(x) < std::numeric_limits<double>::epsilon())
        return 1;
    if (std::abs(x) >= kLobes)
        return 0;
    const double angle = std::numbers::pi * x;
    return std::sin(angle) * std::sin(angle / kLobes) / (angle * angle / kLobes);
}

/// The weights of the source pixels from `first` on, before they are normalised.
struct Window {
    int first;
    std::vector<double> weights;
};

// Distances are measured in source pixels, so six taps cover the window at any enlargement. From 4
// to 8 pixels, output 0 has its centre at 0.25 and its first tap at floor(-2.25) = -3; the taps
// lie from -2.75 to 2.25 around the centre. Positions outside the source are left for addOutput to
// clamp.
Window enlargeWindow(int output, int sourceCount, int destinationCount) {
    const double centre = sourceCount * (output + 0.5) / destinationCount;
    Window window{static_cast<int>(std::floor(centre - (kLobes - 0.5))), {}};
    for (int tap = 0; tap < 2 * kLobes; ++tap)
        window.weights.push_back(lanczos3(window.first + tap + 0.5 - centre));
    return window;
}

// Distances are measured in destination pixels, so the window widens with the reduction and every
// source pixel under it counts. From 8 to 4 pixels there are 51 / 4 = 12 taps; output 0 starts at
// floor(-4.5) = -5, with distances from -2.75 to 2.75.
Window reduceWindow(int output, int sourceCount, int destinationCount) {
    const int taps = (destinationCount + 2 * kLobes * sourceCount - 1) / destinationCount;
    Window window{static_cast<int>(std::floor(sourceCount * (output - (kLobes - 0.5)) / destinationCount + 0.5)), {}};
    for (int tap = 0; tap < taps; ++tap)
        window.weights.push_back(
            lanczos3(destinationCount * (window.first + tap + 0.5) / sourceCount - (output + 0.5)));
    return window;
}

// An axis of unchanged size gets one tap of weight 1.0, which passes its bytes through exactly.
Window windowOf(int output, int sourceCount, int destinationCount) {
    if (sourceCount == destinationCount)
        return {output, {1.0}};
    return (sourceCount < destinationCount ? enlargeWindow : reduceWindow)(output, sourceCount, destinationCount);
}

/// Two taps, as the processor multiplies and adds them in one step.
struct TapPair {
    int first;
    int second;
    std::uint32_t weights;  // signed 16 bits each, the first tap's in the low half
};

/// The taps of every output of one axis that lies inside the destination, in the pictures' own coordinates.
class ResampleKernel {
public:
    // Only outputs inside the destination get taps, but each is weighted by its place in the
    // unclipped run, so clipping does not shift the picture. A destination size of 0 or less
    // yields no outputs, and windowOf is then never called to divide by it.
    ResampleKernel(AxisRun to, AxisRun from) : firstOutput_(std::max(to.start, 0)) {
        const int end = std::min(to.start + to.size, to.limit);
        for (int output = firstOutput_; output < end; ++output)
            addOutput(windowOf(output - to.start, from.size, to.size), from);
    }

    int firstOutput() const { return firstOutput_; }
    int outputs() const { return static_cast<int>(starts_.size()) - 1; }
    // The windows move forward with the output and clamping keeps their order, so the first and
    // last pairs hold the lowest and highest source positions. Both calls need at least one
    // output.
    int firstSource() const { return pairs_.front().first; }
    int lastSource() const { return pairs_.back().second; }

    // `output` counts from firstOutput(), not from the edge of the picture. The extra entry at the
    // end of starts_ closes the last range.
    std::span<const TapPair> taps(int output) const {
        return {pairs_.data() + starts_[output], pairs_.data() + starts_[output + 1]};
    }

private:
    // The weights are divided by their sum before the positions are clamped, so an edge pixel also
    // collects the weights of the taps that fell beyond it.
    void addOutput(const Window& window, AxisRun from) {
        double sum = 0;
        for (const double weight : window.weights)
            sum += weight;
        const auto tapAt = [&](std::size_t tap) {
            const int index = std::clamp(window.first + static_cast<int>(tap), 0, from.size - 1);
            // The first clamp repeats the edge of the source area, this one the edge of the
            // picture, in case the area reaches outside it.
            return std::clamp(from.start + index, 0, from.limit - 1);
        };
        const auto weightAt = [&](std::size_t tap) -> std::uint32_t {
            // The cast to 16 bits drops the sign extension of a negative weight, which would
            // otherwise overwrite the second tap's half.
            return static_cast<std::uint16_t>(static_cast<int>(window.weights[tap] / sum * kWeightOne));
        };
        for (std::size_t tap = 0; tap < window.weights.size(); tap += 2) {
            if (tap + 1 < window.weights.size())
                pairs_.push_back({tapAt(tap), tapAt(tap + 1), weightAt(tap) | weightAt(tap + 1) << 16});
            else
                pairs_.push_back({tapAt(tap), tapAt(tap), weightAt(tap)});
        }
        starts_.push_back(pairs_.size());
    }

    int firstOutput_;
    std::vector<TapPair> pairs_;
    std::vector<std::size_t> starts_{0};
};

/// The weighted sums of the bytes of four pixels.
class QuadSum {
public:
    // Interleaving the bytes of both pixels and widening them to 16 bits puts each channel of the
    // first beside the same channel of the second. The multiply-add then leaves one 32-bit sum per
    // channel, and sums_[n] holds the four channels of pixel n.
    void add(Quad first, Quad second, std::uint32_t weights) {
        const __m128i factors = _mm_set1_epi32(static_cast<int>(weights));
        const __m128i zero = _mm_setzero_si128();
        const __m128i left = _mm_unpacklo_epi8(__m128i(first), __m128i(second));
        const __m128i right = _mm_unpackhi_epi8(__m128i(first), __m128i(second));
        sums_[0] = _mm_add_epi32(sums_[0], _mm_madd_epi16(_mm_unpacklo_epi8(left, zero), factors));
        sums_[1] = _mm_add_epi32(sums_[1], _mm_madd_epi16(_mm_unpackhi_epi8(left, zero), factors));
        sums_[2] = _mm_add_epi32(sums_[2], _mm_madd_epi16(_mm_unpacklo_epi8(right, zero), factors));
        sums_[3] = _mm_add_epi32(sums_[3], _mm_madd_epi16(_mm_unpackhi_epi8(right, zero), factors));
    }

    // The two packing steps saturate, so an overshoot of 280 becomes 255 and a negative sum
    // becomes 0.
    Quad pixels() const {
        const auto whole = [this](int pixel) { return _mm_srai_epi32(sums_[pixel], kWeightBits); };
        return Quad(_mm_packus_epi16(_mm_packs_epi32(whole(0), whole(1)), _mm_packs_epi32(whole(2), whole(3))));
    }

private:
    static __m128i half() { return _mm_set1_epi32(kWeightOne / 2); }

    // Starting from half of 1.0 makes the shift in pixels() round to the nearest value: 99.6
    // becomes 100.1 and yields 100.
    __m128i sums_[kQuadPixels] = {half(), half(), half(), half()};
};

/// Works on four rows at a time, turned so that the four pixels of a column lie side by side.
void resampleRows(PixelRows destination, ConstPixelRows source, const ResampleKernel& kernel) {
    const int firstColumn = kernel.firstSource();
    // Indexed by the source's own x, so the entries before firstColumn stay unused.
    std::vector<Pixel> columns((kernel.lastSource() + 1) * kQuadPixels);
    const auto columnAt = [turned = columns.data()](int x) { return loadQuad(turned + x * kQuadPixels); };
    for (int y = 0; y < source.height; y += kQuadPixels) {
        // The last batch may have fewer than four rows. Its spare lanes still hold older pixels,
        // which are computed but not stored.
        const int rows = std::min(kQuadPixels, source.height - y);
        for (int row = 0; row < rows; ++row) {
            const Pixel* in = source[y + row];
            for (int x = firstColumn, last = kernel.lastSource(); x <= last; ++x)
                columns[x * kQuadPixels + row] = in[x];
        }
        for (int x = 0; x < kernel.outputs(); ++x) {
            QuadSum sum;
            for (const TapPair& pair : kernel.taps(x))
                sum.add(columnAt(pair.first), columnAt(pair.second), pair.weights);
            const Quad column = sum.pixels();
            for (int row = 0; row < rows; ++row)
                destination[y + row][x] = column[row];
        }
    }
}

/// `source` begins at the kernel's first source row, and its rows are padded to whole quads.
void resampleColumns(PixelRows destination, ConstPixelRows source, const ResampleKernel& kernel) {
    const int firstRow = kernel.firstSource();
    for (int y = 0; y < destination.height; ++y) {
        const std::span<const TapPair> taps = kernel.taps(y);
        for (int x = 0; x < destination.width; x += kQuadPixels) {
            QuadSum sum;
            for (const TapPair& pair : taps)
                sum.add(loadQuad(source[pair.first - firstRow] + x), loadQuad(source[pair.second - firstRow] + x),
                        pair.weights);
            // The sum always covers four pixels, but at the right end only those inside the
            // destination may be written.
            if (x + kQuadPixels <= destination.width)
                storeQuad(destination[y] + x, sum.pixels());
            else
                storePixels(destination[y] + x, sum.pixels(), destination.width - x);
        }
    }
}

// A run from row 10 of 20 rows in a picture 100 high starts at 70 when counted from the bottom.
AxisRun fromBottom(int top, int size, int limit) {
    return {limit - top - size, size, limit};
}

}  // namespace

// All source rows needed are read into the buffer before the first destination pixel is written.
// Only the source sizes are tested at the start, since an empty destination shows up as a kernel
// without outputs.
void resampleLanczos(PixelRows destination, ConstPixelRows source, const StretchArea& area) {
    if (!source || area.sw <= 0 || area.sh <= 0)
        return;
    const ResampleKernel across({area.dx, area.dw, destination.width}, {area.sx, area.sw, source.width});
    const ResampleKernel upwards(fromBottom(area.dy, area.dh, destination.height),
                                 fromBottom(area.sy, area.sh, source.height));
    if (across.outputs() == 0 || upwards.outputs() == 0)
        return;

    const int rows = upwards.lastSource() - upwards.firstSource() + 1;
    // The row length is rounded up to whole quads, 10 pixels to 12, because resampleColumns loads
    // four at a time.
    const int step = (across.outputs() + kQuadPixels - 1) / kQuadPixels * kQuadPixels;
    std::vector<Pixel> buffer(static_cast<std::size_t>(step) * rows);
    const PixelRows between{buffer.data(), step, across.outputs(), rows};
    resampleRows(between, source.upsideDown().part(0, upwards.firstSource(), source.width, rows), across);
    resampleColumns(
        destination.upsideDown().part(across.firstOutput(), upwards.firstOutput(), across.outputs(), upwards.outputs()),
        between, upwards);
}

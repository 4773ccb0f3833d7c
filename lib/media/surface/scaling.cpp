/*
 * Scales pixels in three ways, all of which settle the positions along each axis before any pixel
 * moves. The nearest-pixel stretch and the whole-number zoom build one AxisMap for the columns and
 * one for the rows, already clipped, and copyMapped follows them without further checks. The
 * bilinear stretch works on whole pictures: LineStretcher widens source rows and hands out up to
 * two at a time, and interpolateLines mixes them into a destination row. Positions are computed in
 * 64 bits, so that large sizes do not overflow the products.
 */
#include "lib/media/surface/scaling.h"

#include <utility>
#include <vector>

#include "lib/media/surface/pixel_lanes.h"

using namespace lanes;

namespace {

using Wide = std::int64_t;

/// Along one axis, the source position of each destination position from `first` on.
struct AxisMap {
    int first = 0;
    std::vector<int> sources;
};

// Destination positions follow one another without gaps from `first` on, so a map must not skip
// any in its middle.
template <class T>
void copyMapped(Rows<T> destination, Rows<const T> source, const AxisMap& columns, const AxisMap& rows) {
    int y = rows.first;
    for (const int sourceRow : rows.sources) {
        const T* in = source[sourceRow];
        T* out = destination[y++] + columns.first;
        for (const int column : columns.sources)
            *out++ = in[column];
    }
}

// From 10 to 4 pixels the step is 10240, or 2.5, and the sources are 0, 2, 5 and 7. A negative
// source size makes the step negative and so mirrors the picture. `to.size` must not be 0;
// stretchNearest tests that first.
AxisMap nearestMap(AxisRun to, AxisRun from) {
    constexpr int kFractionBits = 12;
    const Wide step = Wide{from.size} * (1 << kFractionBits) / to.size;
    AxisMap map{std::max(to.start, 0), {}};
    const Wide end = std::min<Wide>(Wide{to.start} + to.size, to.limit);
    for (Wide position = map.first; position < end; ++position) {
        // The distance is taken from the unclipped start, so a picture that begins left of the
        // destination shows its right part.
        const Wide source = from.start + ((position - to.start) * step >> kFractionBits);
        map.sources.push_back(static_cast<int>(std::clamp<Wide>(source, 0, from.limit - 1)));
    }
    return map;
}

// One of `repeat` and `skip` is always 1. Factor 3 turns 4 pixels into 12, but with room for 10
// only 9 are drawn, so that the far edge shows whole enlarged pixels. Factor -2 takes pixels 0, 2
// and 4 out of 7.
AxisMap zoomMap(int start, int limit, AxisRun from, int factor) {
    const Wide repeat = std::max(factor, 1);
    const Wide skip = std::max(-Wide{factor}, Wide{1});
    const Wide size = std::min(from.size * repeat / skip, Wide{limit} - start) / repeat * repeat;
    AxisMap map;
    for (int position = std::max(start, 0); position < start + size; ++position) {
        const Wide source = from.start + (Wide{position} - start) / repeat * skip;
        // Sources only grow with the position, so those left out lie at the two ends and the map
        // stays without gaps.
        if (source < 0 || source >= from.limit)
            continue;
        if (map.sources.empty())
            map.first = position;
        map.sources.push_back(static_cast<int>(source));
    }
    return map;
}

/// A bilinear sample: a source position and the weights of that pixel and the next.
struct Sample {
    int index;
    std::uint16_t weight;
    std::uint16_t nextWeight;
};

// From 2 to 4 pixels, position 1 gives 128: index 0 with weights 127 and 128. Position 3 would
// give 384 but is capped at 256, the last pixel with fraction 0. The cap ensures that a sample
// with a next weight always has a next pixel.
Sample sampleAt(int position, int destinationSize, int sourceSize) {
    const Wide fixed = std::min(Wide{position} * sourceSize * 256 / destinationSize, (sourceSize - Wide{1}) * 256);
    const auto fraction = static_cast<std::uint16_t>(fixed & 0xFF);
    return {static_cast<int>(fixed >> 8), fraction ? static_cast<std::uint16_t>(255 - fraction) : kFullWeight,
            fraction};
}

// Two weights of a mixed sample add up to 255, so the sum is at most 255 * 255 = 65025 and fits in
// 16 bits.
Quad interpolate(Quad first, Words firstWeight, Quad next, Words nextWeight) {
    return highBytesOf(first, next, [=](Words a, Words b) { return a * firstWeight + b * nextWeight; });
}

/// Stretches source rows to the destination's width. It keeps the last two, since an enlargement needs each of them
/// for several destination rows. The lines are padded to whole quads.
class LineStretcher {
public:
    // The lanes beyond `width` in the last group keep index 0 and weight 0, so they read a valid
    // pixel and add nothing.
    LineStretcher(ConstPixelRows source, int width)
        : source_(source), columns_((width + kQuadPixels - 1) / kQuadPixels), padded_(source.width + 1) {
        for (int x = 0; x < width; ++x) {
            const Sample sample = sampleAt(x, width, source.width);
            FourColumns& four = columns_[x / kQuadPixels];
            const int lane = x % kQuadPixels;
            four.index[lane] = sample.index;
            // The multiplication copies the weight into both 16-bit halves of the pixel's lane:
            // 0x007F becomes 0x007F007F.
            four.weight[lane] = sample.weight * kBothLanes;
            four.nextWeight[lane] = sample.nextWeight * kBothLanes;
        }
        for (Line& line : lines_)
            line.pixels.resize(columns_.size() * kQuadPixels);
    }

    // Neighbouring rows differ in parity and so use different slots: asking for row 5 leaves the
    // pointer to row 4 intact. A pointer holds until another row of the same parity is requested.
    const Pixel* line(int row) {
        Line& line = lines_[row % 2];
        if (std::exchange(line.row, row) != row)
            stretch(source_[row], line.pixels.data());
        return line.pixels.data();
    }

private:
    static constexpr std::uint32_t kBothLanes = 0x00010001;

    struct FourColumns {
        int index[kQuadPixels];
        std::uint32_t weight[kQuadPixels];
        std::uint32_t nextWeight[kQuadPixels];
    };
    struct Line {
        // No source row has this number, so the first request always stretches.
        int row = -1;
        std::vector<Pixel> pixels;
    };

    void stretch(const Pixel* row, Pixel* out) {
        // Pixels are fetched in pairs, so the last one needs a neighbour.
        std::copy_n(row, source_.width, padded_.data());
        const auto pairAt = [in = padded_.data()](int x) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + x));
        };
        for (const FourColumns& four : columns_) {
            // Each fetch brings a pixel and its right neighbour. The unpacking gathers the four
            // pixels in one quad and the four neighbours in another.
            const __m128i left = _mm_unpacklo_epi32(pairAt(four.index[0]), pairAt(four.index[1]));
            const __m128i right = _mm_unpacklo_epi32(pairAt(four.index[2]), pairAt(four.index[3]));
            storeQuad(out, interpolate(Quad(_mm_unpacklo_epi64(left, right)), Words(loadQuad(four.weight)),
                                       Quad(_mm_unpackhi_epi64(left, right)), Words(loadQuad(four.nextWeight))));
            out += kQuadPixels;
        }
    }

    ConstPixelRows source_;
    std::vector<FourColumns> columns_;
    std::vector<Pixel> padded_;
    Line lines_[2];
};

void interpolateLines(Pixel* out, int width, const Pixel* upper, const Pixel* lower, Sample sample) {
    const auto quadAt = [=, upperWeight = all(sample.weight), lowerWeight = all(sample.nextWeight)](int x) {
        return interpolate(loadQuad(upper + x), upperWeight, loadQuad(lower + x), lowerWeight);
    };
    int x = 0;
    for (; x + kQuadPixels <= width; x += kQuadPixels)
        storeQuad(out + x, quadAt(x));
    // The lines are padded, so a whole quad can be read here, but only the remaining pixels are
    // stored.
    if (x < width)
        storePixels(out + x, quadAt(x), width - x);
}

}  // namespace

void stretchNearest(PixelRows destination, ConstPixelRows source, const StretchArea& area) {
    if (area.isEmpty() || !source)
        return;
    copyMapped(destination, source, nearestMap({area.dx, area.dw, destination.width}, {area.sx, area.sw, source.width}),
               nearestMap({area.dy, area.dh, destination.height}, {area.sy, area.sh, source.height}));
}

void stretchBilinear(PixelRows destination, ConstPixelRows source) {
    if (!destination || !source)
        return;
    LineStretcher stretcher(source, destination.width);
    for (int y = 0; y < destination.height; ++y) {
        const Sample sample = sampleAt(y, destination.height, source.height);
        const Pixel* upper = stretcher.line(sample.index);
        // A row that falls exactly on a source row is copied; this includes the last source row,
        // which has none below it to ask for.
        if (sample.nextWeight == 0)
            std::copy_n(upper, destination.width, destination[y]);
        else
            interpolateLines(destination[y], destination.width, upper, stretcher.line(sample.index + 1), sample);
    }
}

void zoomPixels(ByteRows destination, ConstByteRows source, const BlitArea& area, int zoomX, int zoomY) {
    copyMapped(destination, source, zoomMap(area.dx, destination.width, {area.sx, area.width, source.width}, zoomX),
               zoomMap(area.dy, destination.height, {area.sy, area.height, source.height}, zoomY));
}

// The SSE2 arithmetic of the blends and scalers, and the one loop that every blend runs in.
#pragma once

#include <emmintrin.h>

#include <cstring>

#include "lib/media/surface/pixel_rows.h"

namespace lanes {

/// Eight 16-bit numbers. Operators and `?:` work on each lane, so a formula reads as it would for one pixel.
using Words = std::uint16_t __attribute__((vector_size(16)));
/// Four pixels.
using Quad = std::uint32_t __attribute__((vector_size(16)));

constexpr int kQuadPixels = 4;
constexpr int kWordCount = 8;
/// Weights are in 256ths.
constexpr std::uint16_t kFullWeight = 256;

inline Words all(int value) {
    return Words(_mm_set1_epi16(static_cast<short>(value)));
}

/// For values below 32768.
inline Words smaller(Words a, Words b) {
    return Words(_mm_min_epi16(__m128i(a), __m128i(b)));
}

/// (a * b) >> 16, without overflow.
inline Words productHigh(Words a, Words b) {
    return Words(_mm_mulhi_epu16(__m128i(a), __m128i(b)));
}

/// The weight of an 8-bit opacity: 0 stays 0 and 255 becomes the full weight.
inline Words opacityWeight(Words opacity) {
    return opacity + smaller(opacity, all(1));
}

inline Words levelWeight(Words level) {
    return level << 4;
}

inline Quad loadQuad(const Pixel* pixels) {
    return Quad(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
}

inline void storeQuad(Pixel* pixels, Quad quad) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), __m128i(quad));
}

/// Stores the first `count` pixels, at the end of a row.
inline void storePixels(Pixel* pixels, Quad quad, int count) {
    std::memcpy(pixels, &quad, count * sizeof(Pixel));
}

inline Words loadBytes(const std::uint8_t* bytes) {
    return Words(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes)), _mm_setzero_si128()));
}

/// Applies `formula(byte of a, byte of b)` to all sixteen bytes and keeps the high byte of each result. Each pixel
/// is two lanes, so a weight that the formula uses has to stand in both.
template <class Formula>
inline Quad highBytesOf(Quad a, Quad b, Formula formula) {
    const Words blueAndRed = formula(Words(a) & 0xFF, Words(b) & 0xFF);
    const Words greenAndFourth = formula(Words(a) >> 8, Words(b) >> 8);
    return Quad(blueAndRed >> 8 | (greenAndFourth & 0xFF00));
}

inline Quad scaled(Quad pixels, Words weight) {
    return highBytesOf(pixels, pixels, [weight](Words value, Words) { return value * weight; });
}

/// `changed` where the weight is not 0, else `old`.
inline Quad whereWeighted(Words weight, Quad changed, Quad old) {
    return Quad(weight) == 0 ? old : changed;
}

/// The bits of the fourth byte of each pixel whose weight is not 0.
inline Quad weightedFourth(Words weight) {
    return Quad(_mm_cmpgt_epi16(__m128i(weight), _mm_setzero_si128())) & ~kPixelColorBits;
}

// The ways to mix a colour into the destination. All of them leave a pixel of weight 0 as it is.

/// (colour * w + old * (256 - w)) >> 8 in all four bytes.
struct Blend {
    static Quad mix(Quad old, Quad color, Words weight) {
        if (__builtin_constant_p(weight[0]) && weight[0] == kFullWeight)
            return color;  // decided at compile time, for the opaque runs
        // The same as old + ((colour - old) * w >> 8), and the sum is exact modulo 256.
        const Quad change = highBytesOf(old, color, [weight](Words d, Words c) { return (c - d) * weight; });
        return Quad(_mm_add_epi8(__m128i(old), __m128i(change)));
    }
};

/// Blend, with the fourth byte taken from the colour.
struct BlendTakingFourth {
    static Quad mix(Quad old, Quad color, Words weight) {
        const Quad blended = Blend::mix(old, color, weight);
        return blended ^ ((blended ^ color) & weightedFourth(weight));
    }
};

/// Blend, with the fourth byte cleared.
struct BlendClearingFourth {
    static Quad mix(Quad old, Quad color, Words weight) {
        return Blend::mix(old, color, weight) & ~weightedFourth(weight);
    }
};

/// (colour * w + (old + 1) * (256 - w)) >> 8.
struct BlendRoundingUp {
    static Quad mix(Quad old, Quad color, Words weight) {
        const Quad blended = highBytesOf(
            old, color, [weight](Words d, Words c) { return c * weight + (d + 1) * (kFullWeight - weight); });
        return whereWeighted(weight, blended & kPixelColorBits, old);
    }
};

/// old + (colour - old) * w / 256, the division rounding towards zero.
struct BlendTowardsOld {
    static Quad mix(Quad old, Quad color, Words weight) {
        const Quad above = Quad(_mm_subs_epu8(__m128i(color), __m128i(old)));
        const Quad below = Quad(_mm_subs_epu8(__m128i(old), __m128i(color)));
        return old + scaled(above, weight) - scaled(below, weight);
    }
};

/// min(255, old + (colour * w >> 8)); the fourth byte stays.
struct Add {
    static Quad mix(Quad old, Quad color, Words weight) {
        return Quad(_mm_adds_epu8(__m128i(old), __m128i(scaled(color & kPixelColorBits, weight))));
    }
};

/// The colour wherever the weight is not 0; the fourth byte stays.
struct ReplaceColor {
    static Quad mix(Quad old, Quad color, Words weight) {
        return whereWeighted(weight, (color & kPixelColorBits) | (old & ~kPixelColorBits), old);
    }
};

// The two sources of colours.

struct DirectColors {
    ConstPixelRows rows;

    Quad load(const Pixel* pixels) const { return loadQuad(pixels); }
};

struct PaletteColors {
    ConstByteRows rows;
    const Pixel* palette;

    /// Each entry goes from memory straight into a vector register; built as a vector of four, the entries would
    /// pass through general registers, which 32-bit code has too few of.
    Quad load(const std::uint8_t* indices) const {
        const auto entry = [this, indices](int i) { return _mm_cvtsi32_si128(static_cast<int>(palette[indices[i]])); };
        return Quad(_mm_unpacklo_epi64(_mm_unpacklo_epi32(entry(0), entry(1)), _mm_unpacklo_epi32(entry(2), entry(3))));
    }
};

/// Mixes eight pixels. Pictures are mostly clear or opaque, and those runs skip the arithmetic.
template <class Mix, class Colors, class T>
[[gnu::always_inline]] inline void mixEight(Pixel* out, const Colors& colors, const T* in, Words weights) {
    const auto mixBoth = [&](Words leftWeights, Words rightWeights) {
        storeQuad(out, Mix::mix(loadQuad(out), colors.load(in), leftWeights));
        Pixel* const right = out + kQuadPixels;
        storeQuad(right, Mix::mix(loadQuad(right), colors.load(in + kQuadPixels), rightWeights));
    };
    const __m128i packed = __m128i(weights);
    const int zeroBytes = _mm_movemask_epi8(_mm_cmpeq_epi8(packed, _mm_setzero_si128()));
    constexpr int kAllClear = 0xFFFF;
    constexpr int kAllFull = 0x5555;  // of 256, only the low byte is 0
    if (zeroBytes == kAllFull)
        mixBoth(all(kFullWeight), all(kFullWeight));
    else if (zeroBytes != kAllClear)
        mixBoth(Words(_mm_unpacklo_epi16(packed, packed)), Words(_mm_unpackhi_epi16(packed, packed)));
}

/// The last pixels of a row, padded to eight so that nothing behind the row is touched.
template <class T>
struct RowEnd {
    T values[kWordCount] = {};

    RowEnd(const T* first, int count) { std::memcpy(values, first, count * sizeof(T)); }
};

template <class Mix, class Colors, class Weigh, class T, class... Bytes>
[[gnu::flatten]] void blendRow(Pixel* out, int width, Colors colors, Weigh weigh, const T* in, const Bytes*... planes) {
    int x = 0;
    for (; x + kWordCount <= width; x += kWordCount)
        mixEight<Mix>(out + x, colors, in + x, weigh(loadBytes(planes + x)...));
    if (const int rest = width - x) {
        RowEnd end(out + x, rest);
        mixEight<Mix>(end.values, colors, RowEnd(in + x, rest).values,
                      weigh(loadBytes(RowEnd(planes + x, rest).values)...));
        std::memcpy(out + x, end.values, rest * sizeof(Pixel));
    }
}

/// Mixes `colors` into `destination`. `weigh` is given the pixel's byte of each plane and answers its weight, 0 to 256.
template <class Mix, class Colors, class Weigh, class... Planes>
void blendRows(PixelRows destination, Colors colors, Weigh weigh, Planes... planes) {
    for (int y = 0; y < destination.height; ++y)
        blendRow<Mix>(destination[y], destination.width, colors, weigh, colors.rows[y], planes[y]...);
}

}  // namespace lanes

// The terms that all pixel routines share: rows of pixels, the areas of copies and stretches, levels and keys.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

/// A 32-bit pixel or palette entry, 0x00RRGGBB: in memory blue, green, red and a fourth byte.
using Pixel = std::uint32_t;

constexpr Pixel kPixelColorBits = 0x00FFFFFF;

constexpr Pixel makePixel(int red, int green, int blue) {
    return static_cast<Pixel>((red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF));
}

/// Turns a pixel into a COLORREF, or a COLORREF into a pixel. The fourth byte is dropped.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

/// A colour's luminance (0 to 255), times 100.
constexpr int luminancePercent(int red, int green, int blue) {
    return 30 * red + 59 * green + 11 * blue;
}

constexpr int kPaletteSize = 256;

/// Blends take a level from 0 (draws nothing) to this (full strength).
constexpr int kFullLevel = 16;
constexpr int kOpaqueAlpha = 255;

/// A colour key is the palette index to leave out, or one of these.
constexpr int kNoColorKey = -2;
constexpr int kTopLeftColorKey = -1;

/// The 8-bit alpha of a level: 16 times the level, 255 for the full level, 0 for anything above.
constexpr std::uint8_t levelToAlpha255(unsigned level) {
    level &= 0xFF;
    return level < kFullLevel ? level * 16 : level == kFullLevel ? kOpaqueAlpha : 0;
}

constexpr int clampLevel(int level) {
    return std::clamp(level, 0, kFullLevel);
}

/// What the indices of an 8-bit picture mean to a blend.
enum class DrawMode {
    Normal = 0,
    Glyph = 17,       ///< an index from 0x80 is opaque; below, its low four bits plus 1 are its level
    Intensity = 256,  ///< an index is also its own 8-bit opacity
};

/// A block of pixels in memory that somebody else owns. `rows[y][x]` counts from the top left.
template <class T>
struct Rows {
    T* top = nullptr;
    std::ptrdiff_t step = 0;  ///< elements from one row to the row below; negative in a bottom-up bitmap
    int width = 0;
    int height = 0;

    T* operator[](int y) const { return top + y * step; }
    explicit operator bool() const { return top != nullptr; }
    operator Rows<const T>() const { return {top, step, width, height}; }

    /// The caller keeps the part inside the block. A part of no block is no block.
    Rows part(int x, int y, int partWidth, int partHeight) const {
        return top ? Rows{(*this)[y] + x, step, partWidth, partHeight} : Rows{};
    }
    Rows upsideDown() const { return height > 0 ? Rows{(*this)[height - 1], -step, width, height} : *this; }
};

using ByteRows = Rows<std::uint8_t>;
using ConstByteRows = Rows<const std::uint8_t>;
using PixelRows = Rows<Pixel>;
using ConstPixelRows = Rows<const Pixel>;

/// An unscaled transfer: `width` x `height` pixels from (sx, sy) of the source to (dx, dy) of the destination.
struct BlitArea {
    int dx, dy, sx, sy, width, height;

    /// Cuts off what lies outside either block, moving both corners together. False when nothing is left.
    template <class S, class D>
    bool clip(const Rows<S>& source, const Rows<D>& destination) {
        return clipAxis(dx, sx, width, source.width, destination.width) &&
               clipAxis(dy, sy, height, source.height, destination.height);
    }

    /// Clips also to a mask that lies over the destination.
    template <class S, class D>
    bool clip(const Rows<S>& source, const Rows<D>& destination, ConstByteRows mask) {
        return clip(source, destination) && clip(source, mask);
    }

    template <class T>
    Rows<T> inSource(const Rows<T>& rows) const {
        return rows.part(sx, sy, width, height);
    }
    template <class T>
    Rows<T> inDestination(const Rows<T>& rows) const {
        return rows.part(dx, dy, width, height);
    }

private:
    static bool clipAxis(int& to, int& from, int& size, int sourceSize, int destinationSize) {
        using Wide = std::int64_t;
        const Wide first = std::max({Wide{0}, -Wide{to}, -Wide{from}});
        const Wide end = std::min({Wide{size}, Wide{sourceSize} - from, Wide{destinationSize} - to});
        if (end <= first)
            return false;
        to = static_cast<int>(to + first);
        from = static_cast<int>(from + first);
        size = static_cast<int>(end - first);
        return true;
    }
};

/// A scaled transfer: position and size in the destination, then in the source.
struct StretchArea {
    int dx, dy, dw, dh, sx, sy, sw, sh;

    bool isEmpty() const { return dw == 0 || dh == 0 || sw == 0 || sh == 0; }
    bool isUnscaled() const { return dw == sw && dh == sh; }
    BlitArea unscaled() const { return {dx, dy, sx, sy, sw, sh}; }
};

/// What a stretch moves.
constexpr unsigned kStretchPixels = 0x01;
constexpr unsigned kStretchAlpha = 0x02;
constexpr unsigned kStretchAll = kStretchPixels | kStretchAlpha;
/// With kStretchAlpha, from 8 to 32 bits: a plane of levels is carried too, not only one of 256 values.
constexpr unsigned kStretchLevelAlpha = 0x80;

/*
 * Works out the sizes of bitmap rows, tables and whole images, and makes or flips bitmaps by them.
 * An impossible or too large size comes out as 0 and not as an error, so callers test for 0 before
 * they allocate.
 */
#include "lib/media/image/raw_dib.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMaxDepth = 32;

std::uint64_t rowCount(const DibHeader& header) {
    // Widened first, because the lowest 32-bit height has no positive counterpart in 32 bits.
    return std::abs(std::int64_t{header.height});
}

}  // namespace

static_assert(sizeof(DibHeader) == 40);

bool fitsPictureBound(std::int64_t width, std::int64_t height) {
    height = std::abs(height);
    return width > 0 && height > 0 && std::uint64_t(width) * std::uint64_t(height) <= kMaxPicturePixels;
}

std::size_t DibHeader::rowBytes() const {
    if (width <= 0 || bitCount > kMaxDepth || planes != 1)
        return 0;
    // Rounds up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, or 16 bytes.
    const std::uint64_t bytes = (std::uint64_t{bitCount} * width + 31) / 32 * 4;
    return bytes <= kMaxPictureBytes ? bytes : 0;
}

std::size_t DibHeader::imageBytes() const {
    return fitsPictureBound(width, height) ? rowBytes() * rowCount(*this) : 0;
}

std::size_t DibHeader::tableEntries() const {
    if (colorsUsed != 0)
        return colorsUsed;
    const std::size_t colors = bitCount <= 8 ? std::size_t{1} << bitCount : 0;
    return colors + (compression == kDibBitFields ? kDibMaskCount : 0);
}

std::optional<RawDib> RawDib::blank(int width, int height, int bitCount) {
    RawDib dib;
    dib.header = {.width = width, .height = height, .bitCount = static_cast<std::uint16_t>(bitCount)};
    if (height <= 0 || dib.header.imageBytes() == 0)
        return std::nullopt;
    if (bitCount == 8)
        dib.table = makeGreyRamp(kMaxPaletteEntries);
    dib.bits.resize(dib.header.imageBytes());
    return dib;
}

std::uint8_t* RawDib::row(int y) {
    return bits.data() + header.rowOffset(y);
}

const std::uint8_t* RawDib::row(int y) const {
    return bits.data() + header.rowOffset(y);
}

std::vector<std::uint32_t> makeGreyRamp(int count) {
    std::vector<std::uint32_t> entries(std::max(count, 0));
    // Starting at 1 leaves the first entry black and avoids a division by zero when `count` is 1.
    // With 16 entries the second is 255 / 15 = 17, or 0x111111.
    for (int i = 1; i < count; ++i)
        entries[i] = i * 255 / (count - 1) * 0x010101;
    return entries;
}

void flipDibRows(const DibHeader& header, std::uint8_t* bits) {
    const std::size_t rowBytes = header.rowBytes();
    const std::size_t rows = rowCount(header);
    // With an odd number of rows the middle one stays where it is.
    for (std::size_t y = 0; y < rows / 2; ++y)
        std::swap_ranges(bits + y * rowBytes, bits + (y + 1) * rowBytes, bits + (rows - 1 - y) * rowBytes);
}

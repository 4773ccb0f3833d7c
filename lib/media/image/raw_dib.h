// A device-independent bitmap as plain data: what every picture decoder yields. Free of Windows headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// No picture may need more memory than this once it is drawn on a full-colour surface, which gives each pixel four
/// bytes. The file, the decoded rows and that surface are all held at once in a 32-bit program, so a picture of more
/// pixels is refused, as too large, before any of them takes memory.
inline constexpr std::size_t kMaxPictureBytes = 256 * 1024 * 1024;
inline constexpr std::uint64_t kMaxPicturePixels = kMaxPictureBytes / 4;  // 8192 x 8192

/// Whether a picture of this size keeps within the bound above. Sizes below 1 are no picture and fail too.
bool fitsPictureBound(std::int64_t width, std::int64_t height);

inline constexpr std::uint32_t kDibUncompressed = 0;  // BI_RGB
inline constexpr std::uint32_t kDibRunLength8 = 1;    // BI_RLE8
inline constexpr std::uint32_t kDibRunLength4 = 2;    // BI_RLE4
inline constexpr std::uint32_t kDibBitFields = 3;     // BI_BITFIELDS
inline constexpr int kDibMaskCount = 3;
inline constexpr int kMaxPaletteEntries = 256;

/// Laid out like BITMAPINFOHEADER.
struct DibHeader {
    std::uint32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative: the top row comes first
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = kDibUncompressed;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t colorsImportant = 0;

    int depth() const { return planes * bitCount; }
    bool hasPlainRows() const { return compression == kDibUncompressed || compression == kDibBitFields; }

    /// Bytes of one row, padded to four.
    std::size_t rowBytes() const;
    /// Where the row `y` rows below the top one starts.
    std::size_t rowOffset(int y) const { return rowBytes() * (height < 0 ? y : height - 1 - y); }
    /// Bytes of all rows; 0 when the size or the depth is impossible, or the picture too large.
    std::size_t imageBytes() const;
    /// Four-byte entries behind the header: the colour masks, then the colours.
    std::size_t tableEntries() const;
};

struct RawDib {
    DibHeader header;
    std::vector<std::uint32_t> table;  // header.tableEntries() entries
    std::vector<std::uint8_t> bits;

    /// A black bottom-up picture, with a grey ramp when it has 8 bits. Nothing when the size is impossible.
    static std::optional<RawDib> blank(int width, int height, int bitCount);

    /// The row `y` rows below the top one.
    std::uint8_t* row(int y);
    const std::uint8_t* row(int y) const;
};

/// A picture with its 8-bit plane of opacities (0 to 255), if it has one.
struct DecodedPicture {
    RawDib colors;
    std::optional<RawDib> alpha;
};

/// `count` colour-table entries from black to white.
std::vector<std::uint32_t> makeGreyRamp(int count);

/// Reverses the order of the rows in place.
void flipDibRows(const DibHeader& header, std::uint8_t* bits);

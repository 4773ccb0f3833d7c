#include "lib/media/image/bmp_format.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::size_t kBitsOffsetPosition = 10;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kEntrySize = sizeof(std::uint32_t);

RawDib readCoreInfo(ByteReader& reader) {
    RawDib dib;
    reader.skip(sizeof dib.header.size);
    dib.header.width = reader.u16();
    dib.header.height = reader.u16();
    reader.skip(sizeof dib.header.planes);
    dib.header.bitCount = reader.u16();
    dib.table.resize(dib.header.tableEntries());
    for (std::uint32_t& entry : dib.table) {
        entry = reader.u16();
        entry |= reader.u8() << 16;
    }
    return dib;
}

RawDib readWindowsInfo(ByteReader& reader) {
    RawDib dib;
    DibHeader& header = dib.header = reader.read<DibHeader>();
    if (header.size < sizeof header)
        reader.fail();
    const bool hasMasks = header.compression == kDibBitFields;
    if (hasMasks && header.colorsUsed != 0)
        header.colorsUsed = std::max<std::uint32_t>(header.colorsUsed, kDibMaskCount);

    // Later versions of the header hold the masks themselves, right behind the 40 bytes that all share.
    std::size_t headerRest = header.size - sizeof header;
    for (int i = 0; hasMasks && i < kDibMaskCount; ++i) {
        dib.table.push_back(reader.u32());
        headerRest -= std::min(headerRest, kEntrySize);
    }
    reader.skip(headerRest);
    header.size = sizeof header;

    while (reader.ok() && dib.table.size() < header.tableEntries())
        dib.table.push_back(reader.u32());
    return dib;
}

/// Writes the pixels of a run-length stream into rows, from the bottom-left. A pair of bytes is a count and the
/// pixels it repeats (for 4 bits, two that alternate); a count of 0 escapes: 0 ends the row, 1 the picture, 2 moves
/// right and up by the next two bytes, and any more is a count of literal pixels that follow, padded to a word.
/// Pixels outside the picture are dropped; those not written stay 0. The rows have 8 bits whatever the codes have.
class RunLengthDecoder {
public:
    RunLengthDecoder(RawDib& dib, int bitCount) : RunLengthDecoder(dib.header, bitCount) { dib_ = &dib; }
    /// Writes nothing: only follows the codes, to learn whether the stream is whole before the rows take memory.
    RunLengthDecoder(const DibHeader& header, int bitCount)
        : width_(header.width), height_(header.height), bitCount_(bitCount) {}

    /// Whether the codes reach the top row or end the picture by their own code. Moves, ends of rows and an early end
    /// leave pixels to the background, so a short stream may be whole; one that stops below the top without its end
    /// was cut short, or its header claims more rows than it has.
    bool decode(ByteView stream) {
        ByteReader reader(stream);
        while (reader.ok() && y_ < height_) {
            const std::uint8_t count = reader.u8();
            const std::uint8_t value = reader.u8();
            if (!reader.ok())
                break;
            if (count > 0) {
                put(count, [&](int i) { return pairPixel(value, i); });
                continue;
            }
            switch (value) {
                case kEndOfRow:
                    x_ = 0;
                    ++y_;
                    break;
                case kEndOfPicture: return true;
                case kDelta:
                    x_ = std::min(x_ + reader.u8(), width_);
                    y_ += reader.u8();
                    break;
                default: literal(reader, value); break;
            }
        }
        return y_ >= height_ - 1;
    }

private:
    static constexpr std::uint8_t kEndOfRow = 0;
    static constexpr std::uint8_t kEndOfPicture = 1;
    static constexpr std::uint8_t kDelta = 2;
    static constexpr unsigned kNibbleBits = 4;
    static constexpr std::uint8_t kLowNibble = 0x0F;

    /// The `i`th pixel of a byte that holds one or two.
    std::uint8_t pairPixel(std::uint8_t value, int i) const {
        if (bitCount_ == 8)
            return value;
        return i % 2 == 0 ? value >> kNibbleBits : value & kLowNibble;
    }

    void literal(ByteReader& reader, int count) {
        const int bytes = bitCount_ == 8 ? count : (count + 1) / 2;
        const ByteView pixels = reader.bytes(bytes + bytes % 2);
        if (!reader.ok())
            return;
        put(count, [&](int i) { return bitCount_ == 8 ? pixels[i] : pairPixel(pixels[i / 2], i); });
    }

    /// `count` pixels from the current one, as far as the row reaches.
    void put(int count, const auto& pixelAt) {
        const int inRow = std::min(count, width_ - x_);
        if (dib_ && y_ < height_) {
            std::uint8_t* row = dib_->row(height_ - 1 - y_);
            for (int i = 0; i < inRow; ++i)
                row[x_ + i] = pixelAt(i);
        }
        x_ += inRow;
    }

    RawDib* dib_ = nullptr;
    int width_;
    int height_;
    int bitCount_;
    int x_ = 0;  ///< from the left, up to the width
    int y_ = 0;  ///< from the bottom
};

bool isRunLength(const DibHeader& header) {
    return (header.compression == kDibRunLength8 && header.bitCount == 8) ||
           (header.compression == kDibRunLength4 && header.bitCount == 4);
}

/// Into plain rows of 8 bits, which every user of a DIB draws. A top-down picture cannot be run-length coded.
std::optional<RawDib> expandRunLength(RawDib dib, ByteView stream) {
    DibHeader& header = dib.header;
    const int codeBits = header.bitCount;
    header.bitCount = 8;
    header.colorsUsed = static_cast<std::uint32_t>(dib.table.size());
    header.compression = kDibUncompressed;
    header.sizeImage = static_cast<std::uint32_t>(header.imageBytes());
    if (header.height <= 0 || header.sizeImage == 0 || !RunLengthDecoder(header, codeBits).decode(stream))
        return std::nullopt;
    dib.bits.assign(header.sizeImage, 0);
    RunLengthDecoder(dib, codeBits).decode(stream);
    return dib;
}

}  // namespace

std::optional<RawDib> readBitmapInfo(ByteReader& reader) {
    const bool isCore = ByteReader(reader.rest()).u32() == kCoreHeaderSize;
    RawDib dib = isCore ? readCoreInfo(reader) : readWindowsInfo(reader);
    if (!reader.ok())
        return std::nullopt;
    return dib;
}

std::optional<RawDib> readBmpFileInfo(ByteView file) {
    ByteReader reader(file);
    if (reader.u16() != kBmpMagic || !reader.seek(kFileHeaderSize))
        return std::nullopt;
    return readBitmapInfo(reader);
}

std::size_t storedImageBytes(const DibHeader& header) {
    const std::size_t rows = header.imageBytes();
    return header.hasPlainRows() || rows == 0 ? rows : header.sizeImage;
}

std::optional<RawDib> readDibBits(std::optional<RawDib> dib, ByteReader& reader) {
    if (!dib)
        return std::nullopt;
    // Some writers leave the size of a run-length stream 0; it then runs to the end.
    const bool runsToEnd = isRunLength(dib->header) && dib->header.sizeImage == 0;
    const ByteView bits = runsToEnd ? reader.rest() : reader.bytes(storedImageBytes(dib->header));
    if (bits.empty())
        return std::nullopt;
    if (isRunLength(dib->header))
        return expandRunLength(std::move(*dib), bits);
    dib->bits.assign(bits.begin(), bits.end());
    return dib;
}

std::optional<RawDib> parsePackedDib(ByteView packed) {
    ByteReader reader(packed);
    return readDibBits(readBitmapInfo(reader), reader);
}

std::optional<RawDib> parseBmpFile(ByteView file) {
    ByteReader reader(file);
    if (reader.u16() != kBmpMagic)
        return std::nullopt;
    reader.seek(kBitsOffsetPosition);
    const std::uint32_t bitsOffset = reader.u32();
    const std::size_t infoOffset = reader.position();
    std::optional<RawDib> dib = readBitmapInfo(reader);
    if (bitsOffset < infoOffset + kCoreHeaderSize)
        return std::nullopt;
    reader.seek(bitsOffset);
    return readDibBits(std::move(dib), reader);
}

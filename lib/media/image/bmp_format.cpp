#include "lib/media/image/bmp_format.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::size_t kBitsOffsetPosition = 10;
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

}  // namespace

std::optional<RawDib> readBitmapInfo(ByteReader& reader) {
    const bool isCore = ByteReader(reader.rest()).u32() == kCoreHeaderSize;
    RawDib dib = isCore ? readCoreInfo(reader) : readWindowsInfo(reader);
    if (!reader.ok())
        return std::nullopt;
    return dib;
}

std::size_t storedImageBytes(const DibHeader& header) {
    const std::size_t rows = header.imageBytes();
    return header.hasPlainRows() || rows == 0 ? rows : header.sizeImage;
}

std::optional<RawDib> readDibBits(std::optional<RawDib> dib, ByteReader& reader) {
    if (!dib)
        return std::nullopt;
    const ByteView bits = reader.bytes(storedImageBytes(dib->header));
    if (bits.empty())
        return std::nullopt;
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

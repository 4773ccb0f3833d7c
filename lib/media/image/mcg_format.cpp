/*
 * Turns a block of MCG bytes into a bottom-up bitmap. The parsed header gives the sizes; the masks
 * and palette entries behind it fill the colour table, and the rest of the block is a compressed
 * stream with a ring buffer as its dictionary. The rows come out of the stream in the opposite
 * order, so flipping them is the last step.
 */
#include "lib/media/image/mcg_format.h"

#include <array>

namespace {

constexpr std::size_t kWidthOffset = 28;
constexpr std::size_t kPixelBytesOffset = 40;
constexpr std::size_t kCompressionOffset = 52;
constexpr std::uint32_t kColorBits = 0x00FFFFFF;

constexpr std::size_t kRingSize = 4096;
// Equals the ring size less the longest match, 4096 - 18.
constexpr std::size_t kRingStart = 4078;
constexpr std::size_t kShortestMatch = 3;
// The high nibble of a two-byte code is at most 15, and 15 + 3 gives 18 bytes.
constexpr CodingYield kLongestMatch{.units = 18, .bytes = 2};

/// Not the library's classic stream: here the length is in the high nibble. False when the stream ends early.
bool expand(ByteView stream, std::span<std::uint8_t> out) {
    // Starts out zeroed, so a match that points at a place not yet written yields zeros.
    std::array<std::uint8_t, kRingSize> ring{};
    std::size_t written = 0;
    const auto put = [&](std::uint8_t byte) {
        ring[(kRingStart + written) % kRingSize] = byte;
        out[written++] = byte;
    };

    ByteReader reader(stream);
    // The bit above a group's eight flags tells when they are used up.
    for (unsigned flags = 1; written < out.size() && reader.ok(); flags >>= 1) {
        if (flags == 1)
            flags = reader.u8() | 0x100;
        if (flags & 1) {
            put(reader.u8());
            continue;
        }
        // The low twelve bits are an absolute place in the ring. For example, 0x1FEE copies 1 + 3
        // = 4 bytes from place 0xFEE = 4078, where the first byte of output went.
        const std::size_t match = reader.u16();
        const std::size_t length = match / kRingSize + kShortestMatch;
        // Copies byte by byte through the ring, because a match may run into bytes that it has
        // itself just written.
        for (std::size_t i = 0; i < length && written < out.size(); ++i)
            put(ring[(match + i) % kRingSize]);
    }
    return reader.ok();
}

}  // namespace

std::optional<McgHeader> McgHeader::parse(ByteView block) {
    ByteReader reader(block);
    if (!reader.accept(kMcgMagic))
        return std::nullopt;
    McgHeader header;
    reader.seek(kWidthOffset);
    header.picture.width = reader.i32();
    header.picture.height = reader.i32();
    header.picture.bitCount = reader.u16();
    reader.seek(kPixelBytesOffset);
    header.pixelBytes = reader.u32();
    header.paletteCount = reader.u32();
    reader.seek(kCompressionOffset);
    header.picture.compression = reader.u32();
    if (!reader.seek(kSize) || header.paletteCount > kMaxPaletteEntries)
        return std::nullopt;
    // The count includes the masks, since tableEntries() returns a non-zero colorsUsed as it is: 3
    // masks and 256 colours give 259. Without a palette it stays 0, and the table's size follows
    // from the depth.
    if (header.paletteCount != 0)
        header.picture.colorsUsed = header.maskCount() + header.paletteCount;
    return header;
}

std::optional<RawDib> decodeMcg(ByteView block) {
    const std::optional<McgHeader> header = McgHeader::parse(block);
    if (!header || !header->picture.hasPlainRows() || header->picture.height <= 0)
        return std::nullopt;

    RawDib dib;
    dib.header = header->picture;
    ByteReader reader(block.subspan(McgHeader::kSize));
    for (std::size_t i = 0; i < header->maskCount(); ++i)
        dib.table.push_back(reader.u32());
    for (std::size_t i = 0; i < header->paletteCount; ++i)
        dib.table.push_back(reader.u32() & kColorBits);
    // An 8-bit picture stored without a palette gets 256 black entries here.
    dib.table.resize(dib.header.tableEntries());

    const std::size_t size = dib.header.imageBytes();
    // Tested before the pixels take memory: a size that the remaining bytes could not yield even
    // as longest matches is refused.
    if (size == 0 || size > header->pixelBytes || !reader.canHold(size, kLongestMatch))
        return std::nullopt;
    dib.bits.resize(size);
    if (!expand(reader.rest(), dib.bits))
        return std::nullopt;
    flipDibRows(dib.header, dib.bits.data());
    return dib;
}

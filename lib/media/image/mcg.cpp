/*
 * Reads and writes a picture that lies somewhere inside an open file, and the palette of an MCG
 * picture there. attach() must come first: it records the file, start and size that readAt() and
 * writeAt() keep to. Both put the file back at the picture's start, so calls can follow in any
 * order.
 */
#include "lib/media/image/mcg.h"

#include <algorithm>

#include "lib/core/files/file.h"

void FCCg::attach(FCFile& file, int size) {
    if (!file.isOpen())
        return;
    // Only the pointer is kept, so the file must outlive this object's use of it.
    file_ = &file;
    start_ = file.position();
    size_ = size < 0 ? file.remaining() : size;
}

Bytes FCCg::readAt(std::size_t offset, std::size_t count) const {
    if (!file_ || offset >= size_)
        return {};
    file_->seek(FILE_BEGIN, start_ + offset);
    // Cuts the count at the picture's end: 200 bytes asked at offset 10 of 100 give at most 90.
    Bytes bytes = file_->readBytes(std::min(count, size_ - offset));
    file_->seek(FILE_BEGIN, start_);
    return bytes;
}

void FCCg::writeAt(std::size_t offset, ByteView bytes) {
    // Unlike a read, a write that does not fit is dropped whole: 8 bytes at offset 96 of 100 write
    // nothing.
    if (!file_ || offset + bytes.size() > size_)
        return;
    file_->seek(FILE_BEGIN, start_ + offset);
    file_->write(bytes);
    file_->seek(FILE_BEGIN, start_);
}

bool FCMcg::isValid() const {
    return asText(readAt(0, kMcgMagic.size())) == kMcgMagic;
}

std::optional<RawDib> FCMcg::read() const {
    return decodeMcg(readAt(0, size()));
}

std::optional<McgHeader> FCMcg::readHeader() const {
    return McgHeader::parse(readAt(0, McgHeader::kSize));
}

int FCMcg::paletteCount() const {
    const std::optional<McgHeader> header = readHeader();
    return header ? header->paletteCount : 0;
}

std::vector<std::uint32_t> FCMcg::readPaletteRaw() const {
    const std::optional<McgHeader> header = readHeader();
    if (!header)
        return {};
    const Bytes stored = readAt(header->paletteOffset(), header->paletteCount * sizeof(std::uint32_t));
    ByteReader reader(stored);
    // Counts what was really read, so a palette cut off after 10 bytes gives 2 entries.
    std::vector<std::uint32_t> entries(stored.size() / sizeof(std::uint32_t));
    std::ranges::generate(entries, [&] { return reader.u32(); });
    return entries;
}

void FCMcg::readPalette(FCDib::PaletteFlags& flags) const {
    if (!readHeader())
        return;
    flags.fill(0);
    // The flag is the top byte of an entry: 0x01AABBCC gives 1. Flags past the stored palette stay
    // 0.
    std::ranges::transform(readPaletteRaw(), flags.begin(), [](std::uint32_t entry) { return entry >> 24; });
}

void FCMcg::writePalette(std::span<const std::uint32_t> entries) {
    const std::optional<McgHeader> header = readHeader();
    if (!header)
        return;
    // Keeps a longer list from running over the bytes behind the palette.
    entries = entries.first(std::min<std::size_t>(entries.size(), header->paletteCount));
    writeAt(header->paletteOffset(), {reinterpret_cast<const std::uint8_t*>(entries.data()), entries.size_bytes()});
}

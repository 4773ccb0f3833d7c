// zup pictures to and from files and DIBs.
#include <algorithm>

#include "lib/core/files/safe_file.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/peek.h"
#include "lib/media/image/zup.h"

namespace {

// The nine fixed fields, palette count included, take 36 bytes; the other 65536 leave room for
// 16384 palette entries.
constexpr DWORD kLargestHeader = 9 * sizeof(std::uint32_t) + 0x10000;

/// Bytes from the end of the header to the extra block.
std::uint64_t planeBytes(const ZupHeader& header) {
    // Added in 64 bits, because two 32-bit sizes can exceed 32 bits together. The mask size counts
    // only with its flag, as in ZupImage::read().
    return std::uint64_t{header.bodySize} + (header.hasMask() ? header.maskSize : 0);
}

bool store(std::optional<RawDib> picture, FCDib& dib) {
    if (picture)
        dib.create(std::move(*picture));
    else
        dib.release();
    // Moving the value out leaves the optional engaged, so this still tells whether there was a
    // picture.
    return picture.has_value();
}

}  // namespace

bool isZupFile(FCFile& file) {
    return ByteReader(peekBytes(file, sizeof kZupMagic)).u32() == kZupMagic;
}

bool ZupHeader::read(FCFile& file) {
    const Bytes start = peekBytes(file, kLargestHeader);
    ByteReader reader(start);
    if (!read(reader))
        return false;
    // The header was only peeked at, so the file moves on only after a whole header was
    // recognised.
    file.seekRelative(reader.position());
    return true;
}

bool ZupImage::read(FCFile& file, int defaultKey) {
    freeBlocks();
    if (!isZupFile(file))
        return false;
    const DWORD start = file.position();
    if (!header_.read(file))
        return false;
    // The header is parsed once here to learn how much to read. The file then goes back to the
    // start, because the in-memory read() parses the header again along with its blocks.
    const std::uint64_t size = file.position() - start + planeBytes(header_) + zupExtraBlockSize(header_.extraClass());
    file.seek(FILE_BEGIN, start);
    return read(file.readBytes(std::min<std::uint64_t>(size, MAXDWORD)), defaultKey);
}

int ZupImage::readExtraBlock(FCFile& file, std::span<std::uint8_t> buffer, std::size_t offset) {
    ZupHeader header;
    if (!header.read(file))
        return 0;
    const std::size_t size = zupExtraBlockSize(header.extraClass());
    // The planes are skipped without being decoded, so their claimed sizes are checked against the
    // rest of the file first. For a block of 1024, offset 1000 and a buffer of 100 give 24 bytes.
    if (offset >= size || planeBytes(header) + size > file.remaining())
        return 0;
    file.seekRelative(planeBytes(header) + offset);
    return file.read(buffer.data(), std::min(buffer.size(), size - offset));
}

bool ZupImage::decode(FCDib& image, int key) {
    return store(createPackedDib(key), image);
}

bool ZupImage::decodeMask(FCDib& mask) const {
    return store(createMaskPackedDib(), mask);
}

bool ZupImage::decodeWithMask(FCDib& image, FCDib& mask, int key) {
    mask.release();
    if (!decode(image, key))
        return false;
    if (!header_.hasMask() || decodeMask(mask))
        return true;
    // A damaged mask takes the decoded picture with it, so the caller never gets colours without
    // the mask that belongs to them.
    image.release();
    return false;
}

void ZupImage::write(FCFile& file) const {
    file.write(toBytes());
}

void ZupImage::save(const char* path) const {
    writeWholeFile(path, toBytes());
}

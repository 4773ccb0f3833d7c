/*
 * Finds the type of a picture file from its first bytes and fills UxImageInfo with its facts.
 * read() probes the type, then readFacts() picks the reader for it. Zup, PNG, JPEG and MPEG-1
 * files have readers that take the facts from headers, while other types are decoded as an FCDib.
 * A reader may leave fields half filled when it fails, and read() then resets them.
 */
#include "lib/media/image/image_info.h"

#include <algorithm>

#include "lib/core/files/path_name.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/jpeg_codec.h"
#include "lib/media/image/mcg_format.h"
#include "lib/media/image/peek.h"
#include "lib/media/image/png_codec.h"
#include "lib/media/image/zup.h"

namespace {

using namespace std::string_view_literals;

constexpr DWORD kProbeBytes = 8;

bool readZupInfo(UxImageInfo& info, FCFile& file) {
    ZupHeader header;
    if (!header.read(file))
        return false;
    info.width = header.width;
    info.height = header.height;
    info.bitsPerPixel = header.pixelFormat;
    // The key in the file replaces the one given to read().
    info.key = header.key;
    info.flags = header.flags & kZupExtraClassBits;
    if (header.hasMask())
        info.flags |= header.hasAlpha() ? UxImageInfo::kHasAlpha : UxImageInfo::kHasMask;
    if (const int size = zupExtraBlockSize(header.extraClass())) {
        file.seek(FILE_BEGIN, 0);
        // Makes room for the whole block, then cuts it to the count that readExtraBlock() returns.
        info.extra.resize(size);
        info.extra.resize(ZupImage::readExtraBlock(file, info.extra));
    }
    return true;
}

bool readPngInfo(UxImageInfo& info, FCFile& file) {
    constexpr int kRgb = 2;
    constexpr int kRgbWithAlpha = 6;

    file.seek(FILE_BEGIN, 0);
    const std::optional<PngHeader> header = readPngHeader(file.readBytes(kPngHeaderEnd));
    if (!header)
        return false;
    info.width = static_cast<int>(header->width);
    info.height = static_cast<int>(header->height);
    // Grey and palette pictures count as 8 bits, whatever their sample depth.
    info.bitsPerPixel = header->colorType == kRgb || header->colorType == kRgbWithAlpha ? 24 : 8;
    info.flags = header->colorType == kRgbWithAlpha ? UxImageInfo::kHasAlpha : 0;
    return true;
}

bool readJpegFacts(UxImageInfo& info, FCFile& file) {
    const std::optional<DibHeader> header = readJpegHeader(file.readBytes());
    if (!header)
        return false;
    // Set here because readJpegInfo() comes without a probe.
    info.type = ImageType::Jpeg;
    info.width = header->width;
    info.height = header->height;
    info.bitsPerPixel = header->bitCount;
    return true;
}

/// The video sequence header is looked for in the stream's second pack.
bool readMpegInfo(UxImageInfo& info, FCFile& file) {
    constexpr DWORD kPackSize = 2048;
    constexpr auto kSequenceHeader = "\0\0\x01\xB3"sv;

    const Bytes packs = file.readBytes(2 * kPackSize);
    // Starting at byte 2048 skips the first pack. A file that ends before it gives npos.
    const std::size_t found = asText(packs).find(kSequenceHeader, kPackSize);
    if (found == std::string_view::npos)
        return false;
    ByteReader reader(ByteView(packs).subspan(found + kSequenceHeader.size()));
    // Width and height are 12 bits each, packed in three bytes: 16 01 20 (hex) gives 0x160 = 352
    // and 0x120 = 288.
    const int high = reader.u16BigEndian();
    info.width = high >> 4;
    info.height = (high & 0x0F) << 8 | reader.u8();
    info.bitsPerPixel = 24;
    return reader.ok();
}

bool readDibInfo(UxImageInfo& info, FCFile& file) {
    FCDib dib;
    dib.create(file, info.key);
    info.width = dib.width();
    // The height of a top-down DIB is negative.
    info.height = std::abs(dib.height());
    info.bitsPerPixel = dib.depth();
    return !dib.isEmpty();
}

bool readFacts(UxImageInfo& info, FCFile& file) {
    switch (info.type) {
        case ImageType::Zup: return readZupInfo(info, file);
        case ImageType::Png: return readPngInfo(info, file);
        case ImageType::Jpeg: return readJpegFacts(info, file);
        case ImageType::Mpeg1: return readMpegInfo(info, file);
        default: return readDibInfo(info, file);
    }
}

}  // namespace

ImageType probeImageType(FCFile& file) {
    const Bytes start = peekBytes(file, kProbeBytes);
    ByteReader reader(start);
    // Uses a reader of its own, because u32() moves on and the tests below must begin at the first
    // byte.
    if (ByteReader(start).u32() == kZupMagic)
        return ImageType::Zup;
    if (reader.accept(kMcgMagic))
        return ImageType::Mcg;
    if (reader.accept("\x89PNG"))
        return ImageType::Png;
    if (reader.accept("\xFF\xD8\xFF"))
        return ImageType::Jpeg;
    // The sv literal keeps the zero bytes, at which a plain string would end. The next byte tells
    // MPEG-1 from MPEG-2: 0x21 has the high bits 0010 and passes, 0x44 has 0100 and does not.
    if (reader.accept("\0\0\x01\xBA"sv) && reader.u8() >> 4 == 0b0010)
        return ImageType::Mpeg1;
    return ImageType::Unknown;
}

bool UxImageInfo::read(const char* path, int zupKey) {
    // Resets the key as well, so the new one is stored after it. A missing file keeps the type
    // Unknown from here.
    release();
    key = zupKey;
    if (!fileExists(path))
        return false;
    if (isFolder(path)) {
        type = ImageType::Folder;
        return false;
    }

    FCFile file;
    type = file.tryOpenRead(path) ? probeImageType(file) : ImageType::Unreadable;
    // The open check comes first, so no reader is given a file that failed to open.
    if (!file.isOpen() || !readFacts(*this, file)) {
        set(ImageType::Unreadable, 0, 0, 0);
        // set() has cleared the key through release().
        key = zupKey;
        return false;
    }
    lastWriteTime = file.getFileTime(FCFile::Time::LastWrite, true);
    return true;
}

void UxImageInfo::set(ImageType newType, int newWidth, int newHeight, int bits) {
    release();
    type = newType;
    width = newWidth;
    height = newHeight;
    bitsPerPixel = bits;
}

bool UxImageInfo::extraText(FCString& text) const {
    if (extra.empty())
        return false;
    const std::string_view block = asText(extra);
    // Without a zero byte, find() gives npos and the whole block is the text.
    text = block.substr(0, block.find('\0'));
    return true;
}

// Skips the probe and the file time. On failure the type stays Unknown, not Unreadable as in
// read().
bool readJpegInfo(UxImageInfo& info, const char* path) {
    info.release();
    FCFile file;
    return file.tryOpenRead(path) && readJpegFacts(info, file);
}

#include "tools/glyphdress/icon_file.h"

#include "lib/core/files/byte_writer.h"

namespace {

constexpr std::uint16_t kIconType = 1;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::size_t kBitmapHeaderSize = 40;
constexpr std::size_t kBitmapPlanesOffset = 12;

}  // namespace

std::optional<IconFileData::Image> IconFileData::readImage(ByteReader& directory, ByteView file) {
    Image image{.shape = directory.u32(), .planes = directory.u16(), .bitCount = directory.u16()};
    const std::uint32_t size = directory.u32();
    ByteReader contents(file);
    contents.seek(directory.u32());
    const ByteView data = contents.bytes(size);
    if (!directory.ok() || !contents.ok())
        return std::nullopt;

    // Many icon editors leave these two at 0 in the directory, so a bitmap's own header is trusted instead.
    if (ByteReader header(data); !header.accept(kPngSignature)) {
        if (size < kBitmapHeaderSize)
            return std::nullopt;
        header.seek(kBitmapPlanesOffset);
        image.planes = header.u16();
        image.bitCount = header.u16();
    }
    image.data.assign(data.begin(), data.end());
    return image;
}

std::optional<IconFileData> IconFileData::parse(ByteView file) {
    ByteReader directory(file);
    if (directory.u16() != 0 || directory.u16() != kIconType)
        return std::nullopt;
    IconFileData icon;
    for (int remaining = directory.u16(); remaining > 0; --remaining) {
        std::optional<Image> image = readImage(directory, file);
        if (!image)
            return std::nullopt;
        icon.images_.push_back(std::move(*image));
    }
    if (icon.images_.empty())
        return std::nullopt;
    return icon;
}

Bytes IconFileData::buildGroupIconDir(int baseId) const {
    ByteWriter group;
    group.u16(0);
    group.u16(kIconType);
    group.u16(static_cast<std::uint16_t>(count()));
    for (const Image& image : images_) {
        group.u32(image.shape);
        group.u16(image.planes);
        group.u16(image.bitCount);
        group.u32(image.data.size());
        group.u16(static_cast<std::uint16_t>(baseId++));
    }
    return group.take();
}

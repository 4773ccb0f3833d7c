// An icon file, and the group resource that lists its images inside a program.
#pragma once

#include <optional>

#include "lib/core/files/byte_reader.h"

class IconFileData {
public:
    /// Nothing unless the bytes are an icon file with at least one image, all of them whole.
    static std::optional<IconFileData> parse(ByteView file);

    std::size_t count() const { return images_.size(); }
    /// Empty for an index out of range.
    ByteView image(std::size_t index) const { return index < count() ? images_[index].data : ByteView(); }
    /// The RT_GROUP_ICON data that names the images `baseId`, `baseId` + 1 and so on.
    Bytes buildGroupIconDir(int baseId) const;

private:
    struct Image {
        std::uint32_t shape;  ///< width, height, colour count and a reserved byte
        std::uint16_t planes;
        std::uint16_t bitCount;
        Bytes data;
    };

    static std::optional<Image> readImage(ByteReader& directory, ByteView file);

    std::vector<Image> images_;
};

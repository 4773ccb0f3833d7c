// MCG, the picture format that came before zup (docs/formats/pictures.md). Free of Windows headers.
#pragma once

#include "lib/core/files/byte_reader.h"
#include "lib/media/image/raw_dib.h"

inline constexpr std::string_view kMcgMagic = "MCG ";

struct McgHeader {
    static constexpr std::size_t kSize = 64;

    DibHeader picture;
    std::uint32_t pixelBytes = 0;
    std::uint32_t paletteCount = 0;

    /// Nothing without the magic, or with more than 256 palette entries.
    static std::optional<McgHeader> parse(ByteView block);

    std::size_t maskCount() const { return picture.compression == kDibBitFields ? kDibMaskCount : 0; }
    std::size_t paletteOffset() const { return kSize + maskCount() * sizeof(std::uint32_t); }
};

/// The picture, bottom-up and without the palette's flag bytes. Nothing for a damaged block.
std::optional<RawDib> decodeMcg(ByteView block);

// PNG pictures, through libpng.
#pragma once

#include "lib/media/image/raw_dib.h"

/// The fields of a PNG file's header chunk that tell the picture's size and kind.
struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t bitDepth = 0;  // of a sample
    std::uint8_t colorType = 0;
};
/// The bytes of a file that hold them.
inline constexpr std::size_t kPngHeaderEnd = 26;

/// Nothing when the file is too short to hold them; the signature and the chunk are not looked at.
std::optional<PngHeader> readPngHeader(std::span<const std::uint8_t> file);

/// Palette and grey pictures without transparency keep 8 bits; all others get 24. Nothing for a damaged file.
std::optional<DecodedPicture> decodePng(std::span<const std::uint8_t> file);

/// An RGB file of bottom-up 32-bit pixels, whose fourth bytes are dropped. Empty on failure.
std::vector<std::uint8_t> encodePng(const std::uint8_t* pixels, int width, int height);

// PNG pictures, through libpng.
#pragma once

#include "lib/media/image/raw_dib.h"

/// Palette and grey pictures without transparency keep 8 bits; all others get 24. Nothing for a damaged file.
std::optional<DecodedPicture> decodePng(std::span<const std::uint8_t> file);

/// An RGB file of bottom-up 32-bit pixels, whose fourth bytes are dropped. Empty on failure.
std::vector<std::uint8_t> encodePng(const std::uint8_t* pixels, int width, int height);

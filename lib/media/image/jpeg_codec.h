// JPEG pictures, through libjpeg.
#pragma once

#include "lib/media/image/raw_dib.h"

/// Width, height and 8 bits for each colour component; nothing for a damaged file.
std::optional<DibHeader> readJpegHeader(std::span<const std::uint8_t> file);

/// A 24-bit picture; nothing for a damaged or truncated file, or one whose colours cannot be given as RGB.
std::optional<RawDib> decodeJpeg(std::span<const std::uint8_t> file);

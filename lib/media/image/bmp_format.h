// BMP files and packed DIBs. Free of Windows headers.
#pragma once

#include "lib/core/files/byte_reader.h"
#include "lib/media/image/raw_dib.h"

inline constexpr std::uint16_t kBmpMagic = 0x4D42;  // "BM"

/// Reads an info header of any version and its colour table, and gives them in the 40-byte form, without bits.
std::optional<RawDib> readBitmapInfo(ByteReader& reader);

/// The info header of a BMP file, as `readBitmapInfo` gives it; nothing when it is not a whole one.
std::optional<RawDib> readBmpFileInfo(ByteView file);

/// How many bytes of bits belong to the header; 0 when it describes no picture.
std::size_t storedImageBytes(const DibHeader& header);

/// Completes what `readBitmapInfo` gave; nothing when the bits are not all there.
std::optional<RawDib> readDibBits(std::optional<RawDib> dib, ByteReader& reader);

/// These give nothing when the header does not fit the bytes.
std::optional<RawDib> parsePackedDib(ByteView packed);
std::optional<RawDib> parseBmpFile(ByteView file);

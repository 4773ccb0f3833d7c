// The classic LZSS coder: a 4096-byte ring and matches of 3 to 18 bytes.
#pragma once

#include "lib/core/compress/algorithm.h"

/// The stream has no header and no end marker. It is made of groups: a flag byte, read from its lowest bit, and up to
/// eight items. Flag 1 is a literal byte. Flag 0 is a match of two bytes: the low byte of a ring position, then that
/// position's high nibble above the length less 3. The ring starts as zeros and is written from position 4078.
///
/// `CompressMethod::LargeWindow` is handed on to `UxCompressLzss2`.
class UxCompressLzssOrg : public UxCompressAlgorithm {
public:
    std::size_t encodeMemory(std::span<std::uint8_t> destination, ByteView source,
                             CompressMethod method) const override;
    std::size_t decodeMemory(std::span<std::uint8_t> destination, ByteView source,
                             CompressMethod method) const override;
};

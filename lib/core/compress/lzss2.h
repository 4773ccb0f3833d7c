// The large-window LZSS coder: distances up to 8192 and matches of 2 to 256 bytes.
#pragma once

#include "lib/core/files/byte_reader.h"

/// The stream is the uncoded length (32 bits, big-endian), the first byte, and tokens. Their flag bits are packed from
/// the highest bit down, and a flag byte stands where a reader first needs one of its bits.
///
///     1        byte        literal
///     0 0 x y  o           length 2 + xy, distance 256 - o
///     0 1      b0 b1       length 2 + (b1 & 7), distance 8192 - (b0 << 5 | b1 >> 3)
///     0 1      b0 b1 e     the same when b1 & 7 is 0, with length 1 + e; e = 0 ends the stream
class UxCompressLzss2 {
public:
    /// Returns the length of the stream; 0 for an empty source, or when `destination` is too small.
    static std::size_t encodeMemory(std::span<std::uint8_t> destination, ByteView source);
    /// Returns the number of bytes written, which is at most what the stream's header states.
    static std::size_t decodeMemory(std::span<std::uint8_t> destination, ByteView source);
    /// The same for a stream without its header.
    static std::size_t decode(std::span<std::uint8_t> destination, ByteView body);
};

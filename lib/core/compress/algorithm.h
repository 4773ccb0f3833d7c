// The interface of block coders, and the numbers of their methods.
#pragma once

#include "lib/core/files/byte_reader.h"

class FCFile;

/// The numbers are stored in files. The classic methods share one stream; the two that skip leave the destination's
/// byte alone where 0 or 0xFE is decoded, so that a picture can be decoded over another.
enum class CompressMethod { Classic = 0, ClassicSkipZero = 1, ClassicSkipFE = 2, LargeWindow = 3 };

/// An unknown method does nothing and gives 0.
class UxCompressAlgorithm {
public:
    virtual ~UxCompressAlgorithm() = default;

    /// Returns the length of the code, or 0 when `destination` is too small.
    virtual std::size_t encodeMemory(std::span<std::uint8_t> destination, ByteView source,
                                     CompressMethod method) const = 0;
    /// Returns the number of destination bytes passed. Stops where the destination is full or the code is damaged.
    virtual std::size_t decodeMemory(std::span<std::uint8_t> destination, ByteView source,
                                     CompressMethod method) const = 0;

    /// Writes the code at the file's position and returns its length.
    std::size_t encodeFile(FCFile& file, ByteView source, CompressMethod method) const;
    /// Decodes `codedLength` bytes from the file's position; a negative length means up to its end.
    std::size_t decodeFile(FCFile& file, std::span<std::uint8_t> destination, int codedLength,
                           CompressMethod method) const;
};

// Compressing blocks by method number.
#pragma once

#include "lib/core/compress/algorithm.h"

class FCCompress {
public:
    /// The code, or a copy of the source when coding does not make it smaller: equal lengths mean "stored".
    static Bytes encode(ByteView source, CompressMethod method);
    /// Returns the number of destination bytes passed. Never reads or writes outside the two blocks.
    static std::size_t decode(std::span<std::uint8_t> destination, ByteView source, CompressMethod method);
};

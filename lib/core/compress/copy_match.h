// The inner step of the LZSS decoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

/// Covers `length` (at least `kBlock`) bytes with whole blocks, of which the last overlaps the one before.
template <std::size_t kBlock>
inline void copyInBlocks(std::uint8_t* out, const std::uint8_t* from, std::size_t length) {
    const std::size_t last = length - kBlock;
    for (std::size_t done = 0; done < last; done += kBlock)
        std::memcpy(out + done, from + done, kBlock);
    std::memcpy(out + last, from + last, kBlock);
}

/// Repeats what lies `distance` bytes before `out`, as if byte by byte; nothing beyond `length` is touched.
inline void copyMatch(std::uint8_t* out, std::size_t distance, std::size_t length) {
    const std::uint8_t* from = out - distance;
    if (distance >= 8 && length >= 8) {
        copyInBlocks<8>(out, from, length);
    } else if (distance >= 2 && length >= 2) {
        copyInBlocks<2>(out, from, length);
    } else {
        std::memset(out, *from, length);
    }
}

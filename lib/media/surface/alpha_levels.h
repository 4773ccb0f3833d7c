// Alpha planes of levels (0 to 16): making one from a colour key, and converting to and from 256 values.
#pragma once

#include "lib/media/surface/pixel_rows.h"

/// The level nearest to an 8-bit alpha at both ends of the scale, rounded down in between.
constexpr std::uint8_t alpha255ToLevel(std::uint8_t alpha) {
    constexpr int kHalfLevel = 8;
    if (alpha < kHalfLevel)
        return 0;
    return alpha > kOpaqueAlpha - kHalfLevel ? kFullLevel : std::max(alpha / 16, 1);
}

/// Gives every pixel that is not `key` its level in `plane`: 4 or 8 on the outline, 12 just inside, 16 elsewhere.
/// The bytes under key pixels stay.
void softenKeyEdges(ByteRows plane, ConstByteRows picture, std::uint8_t key);

// The keyed shuffles that make a saved picture unreadable to ordinary viewers.
#pragma once

#include "lib/media/surface/pixel_rows.h"

/// Rotates the bytes of each row by an offset of its own. `inverse` undoes it.
void rotateRows(ByteRows rows, std::uint16_t seed, bool inverse);

/// Moves every row one place along a shuffled cycle of all rows. `inverse` undoes it.
void permuteRows(ByteRows rows, std::uint16_t seed, bool inverse);

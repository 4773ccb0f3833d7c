/*
 * Converts a stored area to an FCRect, clamping each value to 2^29 so that sums can't overflow.
 */
#include "editor/model/commands/stored_area.h"

#include <algorithm>

#include "lib/core/system/geometry.h"

FCRect StoredArea::rect() const {
    static constexpr int kFarthest = 1 << 29;
    const auto cut = [](int value) { return std::clamp(value, -kFarthest, kFarthest); };
    return FCRect::fromXYWH(cut(x), cut(y), cut(width), cut(height));
}

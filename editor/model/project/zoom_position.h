// The corners in which a zoomed picture vanishes and from which the next one grows.
#pragma once

#include "lib/core/system/geometry.h"

struct ZoomPosition {
    /// Two bits each for the vertical and the horizontal side: 10 top or left, 01 bottom or right, 11 centre.
    enum Corner { TopLeft = 0xA, TopRight = 0x9, BottomLeft = 0x6, BottomRight = 0x5, Centre = 0xF };

    static constexpr FCSize kLargeSize{40, 30};
    static constexpr int kSmallSizeBits = 0x1100;

    bool isSmall = false;
    Corner erase = TopLeft;
    Corner start = TopLeft;

    static constexpr ZoomPosition of(const FCRect& eraseArea, const FCRect& startArea, int viewWidth) {
        const int centre = (viewWidth + eraseArea.width()) / 2;
        const auto cornerOf = [centre](const FCRect& area) {
            if (area.left == 0)
                return area.top == 0 ? TopLeft : BottomLeft;
            if (area.left == centre)
                return Centre;
            return area.top == 0 ? TopRight : BottomRight;
        };
        return {eraseArea.size() != kLargeSize, cornerOf(eraseArea), cornerOf(startArea)};
    }

    constexpr int code() const { return (isSmall ? kSmallSizeBits : 0) | start << 4 | erase; }
};

// What a run of sizemate is to do, and the part of it that is remembered.
#pragma once

#include <optional>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

/// Kept in sizemate.ini in the current folder.
struct ResizeSettings {
    static constexpr int kSmallestSide = 8;

    FCString source;  ///< a folder with its backslash, or a pattern
    FCString destination;
    FCSize size{160, 120};
    FCString backgroundColor = "000000";
    bool keepsAspect = true;
    // Shown and stored, but a fitted picture is always centred.
    bool centersVertically = true;
    bool centersHorizontally = true;

    static ResizeSettings load(TextView iniPath);
    void save(TextView iniPath) const;

    bool hasUsableSize() const { return size.cx >= kSmallestSide && size.cy >= kSmallestSide; }
};

/// How a result is made into the three panels of a selection item.
struct PanelSettings {
    FCString backgroundFile;  ///< empty: none
    FCString maskFile;        ///< empty: none; it needs a background
    COLORREF white = RGB(255, 255, 255);
    /// A picture file, or "/" and a colour. Without one the disabled panel gets two frames.
    std::optional<FCString> disabled;
};

/// From "RRGGBB".
COLORREF parseColorText(TextView text);

inline int keepFourThreeFromWidth(int width) {
    return std::int64_t{width} * 3 / 4;
}

inline int keepFourThreeFromHeight(int height) {
    return std::int64_t{height} * 4 / 3;
}

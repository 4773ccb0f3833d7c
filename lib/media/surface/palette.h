// The owner of a GDI logical palette.
#pragma once

#include <span>

#include "lib/core/system/handle.h"

class FCDib;
class FCVSurface;

/// A `create` that fails keeps the palette that was held.
class FCPalette {
public:
    bool create(const LOGPALETTE* description);
    /// False for a DIB without a colour table.
    bool create(const FCDib& dib);
    /// Red, green and blue are shifted right by `shift`.
    bool create(const FCVSurface& surface, int shift = 0);
    void deletePalette() { palette_.reset(); }

    HPALETTE handle() const { return palette_.get(); }

private:
    bool createFromColors(std::span<const RGBQUAD> colors, int shift);

    UniquePalette palette_;
};

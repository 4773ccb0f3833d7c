/*
 * Turns a colour table into a GDI logical palette: the DIB and surface overloads hand their
 * colours to createFromColors, which lays them out as a LOGPALETTE for the first create, where the
 * handle is replaced only on success.
 */
#include "lib/media/surface/palette.h"

#include "lib/media/image/dib.h"
#include "lib/media/surface/surface.h"

bool FCPalette::create(const LOGPALETTE* description) {
    const HPALETTE created = CreatePalette(description);
    if (created)
        palette_.reset(created);
    return created != nullptr;
}

bool FCPalette::create(const FCDib& dib) {
    return dib.hasColorTable() && createFromColors({dib.colorTable(), static_cast<std::size_t>(dib.paletteSize())}, 0);
}

bool FCPalette::create(const FCVSurface& surface, int shift) {
    constexpr int kShiftBits = 0x1F;
    // Only the low five bits of the shift count, so 33 acts as 1 and the shift of an int stays
    // defined.
    return createFromColors({surface.palette(), kPaletteSize}, shift & kShiftBits);
}

bool FCPalette::createFromColors(std::span<const RGBQUAD> colors, int shift) {
    constexpr WORD kPaletteVersion = 0x300;
    // Repeats the layout of LOGPALETTE, which itself declares room for a single entry.
    struct {
        WORD version = kPaletteVersion;
        WORD count = 0;
        PALETTEENTRY entries[kPaletteSize] = {};
    } description;
    for (const RGBQUAD& color : colors.first(std::min<std::size_t>(colors.size(), kPaletteSize)))
        description.entries[description.count++] = {static_cast<BYTE>(color.rgbRed >> shift),
                                                    static_cast<BYTE>(color.rgbGreen >> shift),
                                                    static_cast<BYTE>(color.rgbBlue >> shift), 0};
    return create(reinterpret_cast<const LOGPALETTE*>(&description));
}

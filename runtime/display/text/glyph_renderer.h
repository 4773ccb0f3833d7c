// Text drawn from glyph outlines straight into palette indices, so that it can be blended with soft edges.
#pragma once

#include <string_view>

#include "lib/media/surface/surface.h"

/// Entries `base` to `base` + 15 hold the 16 levels of the text or of its edge, those 128 above a ramp to the text
/// colour, and 112 to 127 the box.
struct GlyphStyle {
    bool edge = false;
    bool box = false;
    int base = 0;
    int boxSlot = 0;  ///< the box's own level, 0 to 15
};

struct GlyphColors {
    COLORREF text;
    COLORREF edge;
    COLORREF box;
};

/// Writes `count` entries from one colour towards the other; the last stops one step short of it.
void fillGradient(RGBQUAD* entries, int count, RGBQUAD from, RGBQUAD to);

void setGlyphPalette(FCVSurface& surface, const GlyphStyle& style, const GlyphColors& colors);

/// Draws one glyph's coverage (0 to 16) with its top left at `place`. An edge moves it 2 pixels right and 1 down.
void drawGlyph(ByteRows target, FCPoint place, ConstByteRows coverage, const GlyphStyle& style);

/// Draws a run in the font of `dc`. Nothing is written outside `target`.
void renderGlyphs(ByteRows target, HDC dc, FCPoint start, std::string_view text, const GlyphStyle& style);

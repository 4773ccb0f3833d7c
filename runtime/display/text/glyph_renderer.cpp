/*
 * Turns a run of Shift-JIS text into palette indices, one glyph at a time. renderGlyphs gets a
 * character's grey bitmap from GDI and hands it to drawGlyph, which picks an index rule by the
 * style and lets paint clip and write the pixels. Colours come in only through setGlyphPalette.
 * Its ramps must agree with the index arithmetic in edgedIndex and boxedIndex, so the two sides
 * have to change together and be given the same style.
 */
#include "runtime/display/text/glyph_renderer.h"

#include <vector>

#include "lib/core/system/services.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr int kLevels = 16;
constexpr int kBoxBase = 112;
constexpr int kRampOffset = 128;
/// Over a box, the coverages below this have colours of their own.
constexpr int kBoxRampSize = 7;
constexpr int kWideSpace = 0x8140;
constexpr int kBoxMargin = 2;
constexpr FCPoint kEdgeShift{2, 1};
constexpr int kLeavePixel = -1;

int coverageAt(ConstByteRows coverage, int x, int y) {
    return x >= 0 && y >= 0 && x < coverage.width && y < coverage.height ? coverage[y][x] : 0;
}

// The glyph's own pixel comes first, then an outline one pixel wide, then the box or nothing. With
// base 16 and no box, a centre of 16 gives 16 + 128 + 15 = 159, and an empty pixel beside a
// coverage of 5 gives 20.
int edgedIndex(ConstByteRows coverage, int x, int y, const GlyphStyle& style) {
    if (const int centre = coverageAt(coverage, x, y))
        return style.base + kRampOffset + centre - 1;
    int around = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            around = std::max(around, coverageAt(coverage, x + dx, y + dy));
    // Faint neighbours make no edge: with a box in slot 6 the strongest one has to exceed 6,
    // without a box it has to exceed 1.
    if (around > (style.box ? style.boxSlot : 1))
        return style.base + around - 1;
    return style.box ? kBoxBase + style.boxSlot : kLeavePixel;
}

int boxedIndex(int coverage, const GlyphStyle& style) {
    if (coverage <= 1)
        return kBoxBase + style.boxSlot;
    // With box slot 6, a coverage of 7 would land on entry 118, which has the box's colour, so it
    // takes 117 with the text colour. Slot 0 would need coverage 1, which has already returned
    // above.
    if (coverage - 1 == style.boxSlot)  // that entry has the box's colour
        return kBoxBase + style.boxSlot - 1;
    return (coverage < kBoxRampSize ? style.base + kRampOffset : kBoxBase) + coverage - 1;
}

/// Asks `indexAt` for each pixel of `rect` that lies in the target, counting from the rectangle's top left.
template <class IndexAt>
void paint(ByteRows target, const FCRect& rect, IndexAt indexAt) {
    // Only the copy is clipped. Offsets still count from the full rectangle, so a glyph starting
    // at x = -3 shows its column 3 at target column 0.
    FCRect part = rect;
    if (!part.intersect(0, 0, target.width, target.height))
        return;
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x)
            if (const int index = indexAt(x - rect.left, y - rect.top); index != kLeavePixel)
                target[y][x] = static_cast<std::uint8_t>(index);
}

class Glyph {
public:
    bool fetch(HDC dc, UINT code) {
        constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        const DWORD size = GetGlyphOutlineA(dc, code, GGO_GRAY4_BITMAP, &metrics, 0, nullptr, &kIdentity);
        if (size == GDI_ERROR)
            return false;
        // The first call gave the size and the metrics. Size 0 is a glyph without pixels, which
        // counts as success and empties the bytes of the previous glyph.
        bytes_.resize(size);
        return size == 0 ||
               GetGlyphOutlineA(dc, code, GGO_GRAY4_BITMAP, &metrics, size, bytes_.data(), &kIdentity) != GDI_ERROR;
    }

    // The rows point into the glyph's own buffer and hold only until the next fetch.
    ConstByteRows coverage() const {
        const int width = static_cast<int>(metrics.gmBlackBoxX);
        // GDI pads each row to a multiple of 4 bytes: a width of 5 has a pitch of 8.
        const int pitch = (width + 3) & ~3;
        const int height = pitch > 0 ? std::min<int>(metrics.gmBlackBoxY, std::ssize(bytes_) / pitch) : 0;
        return {bytes_.data(), pitch, width, height};
    }

    GLYPHMETRICS metrics{};

private:
    std::vector<std::uint8_t> bytes_;
};

int advanceOf(HDC dc, std::string_view character) {
    SIZE size{};
    GetTextExtentPoint32A(dc, character.data(), static_cast<int>(character.size()), &size);
    return size.cx;
}

void traceFailure(std::string_view text, int code) {
    // Read before the string work below, which could replace the thread's error code.
    const DWORD error = GetLastError();
    FCString line = FCString("error - textOut: <") + text + ">\nuChar is ";
    line.appendInt(code).append(" / error code is ").appendUInt(error);
    OutputDebugStringA(line.c_str());
}

}  // namespace

void fillGradient(RGBQUAD* entries, int count, RGBQUAD from, RGBQUAD to) {
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing keeps small differences: from 0 to 160 in 16 entries the
        // steps are 0, 10 and so on up to 150. Equal colours give a flat ramp.
        const auto between = [=](int a, int b) { return static_cast<BYTE>(a + i * (b - a) / count); };
        entries[i] = {between(from.rgbBlue, to.rgbBlue), between(from.rgbGreen, to.rgbGreen),
                      between(from.rgbRed, to.rgbRed), 0};
    }
}

void setGlyphPalette(FCVSurface& surface, const GlyphStyle& style, const GlyphColors& colors) {
    const auto setRamp = [&surface](int first, COLORREF from, COLORREF to, int count = kLevels, int skipped = 0) {
        RGBQUAD ramp[kLevels];
        fillGradient(ramp, count, paletteEntryOf(from), paletteEntryOf(to));
        if (first >= 0 && first + count - skipped <= kPaletteSize)
            surface.setPaletteEntries(ramp, first, skipped, count - skipped);
    };
    if (style.edge) {
        if (style.box)
            setRamp(kBoxBase, colors.box, colors.box);
        setRamp(style.base, colors.edge, colors.edge);
        setRamp(style.base + kRampOffset, colors.edge, colors.text);
    } else if (style.box) {
        // The flat text ramp has to come first, since the next line overwrites one of its entries
        // with the box's colour.
        setRamp(kBoxBase, colors.text, colors.text);
        setRamp(kBoxBase + style.boxSlot, colors.box, colors.box, 1);
        setRamp(style.base + kRampOffset, colors.box, colors.text, kBoxRampSize, 1);
    } else {
        setRamp(style.base, colors.text, colors.text);
    }
}

void drawGlyph(ByteRows target, FCPoint place, ConstByteRows coverage, const GlyphStyle& style) {
    FCRect rect = FCRect::fromXYWH(place.x, place.y, coverage.width, coverage.height);
    if (style.edge) {
        // The added 4 columns and 2 rows, with the glyph shifted by half of that, leave room for
        // the outline on each side. The rule is therefore asked about points outside the bitmap,
        // which coverageAt answers with 0.
        rect.adjust(0, 0, 2 * kEdgeShift.x, 2 * kEdgeShift.y);
        paint(target, rect,
              [&](int x, int y) { return edgedIndex(coverage, x - kEdgeShift.x, y - kEdgeShift.y, style); });
    } else if (style.box) {
        paint(target, rect, [&](int x, int y) { return boxedIndex(coverage[y][x], style); });
    } else {
        paint(target, rect,
              [&](int x, int y) { return coverage[y][x] ? style.base + coverage[y][x] - 1 : kLeavePixel; });
    }
}

void renderGlyphs(ByteRows target, HDC dc, FCPoint start, std::string_view text, const GlyphStyle& style) {
    OUTLINETEXTMETRICA outline{};
    if (!GetOutlineTextMetricsA(dc, sizeof outline, &outline)) {
        const DWORD error = GetLastError();
        messageBox(nullptr, FCString("error - can't get outline text metrics: ").appendUInt(error), "FCString class");
        return;
    }
    const TEXTMETRICA& font = outline.otmTextMetrics;
    Glyph glyph;
    int x = start.x;
    for (std::size_t at = 0; at < text.size(); at = sjis::next(text, at)) {
        const int code = sjis::charCode(text, at);
        // A space only moves x by its text extent; neither a box nor a glyph is painted for it.
        if (code == ' ' || code == kWideSpace) {
            x += advanceOf(dc, text.substr(at, sjis::charSize(text, at)));
            continue;
        }
        if (!glyph.fetch(dc, code)) {
            traceFailure(text, code);
            return;
        }
        const FCPoint origin = glyph.metrics.gmptGlyphOrigin;
        const int advance = glyph.metrics.gmCellIncX;
        // Painted before the glyph, which would otherwise be covered.
        if (style.box)
            paint(target, FCRect::fromXYWH(x, start.y, advance + origin.x + kBoxMargin, font.tmHeight + kBoxMargin),
                  [&style](int, int) { return kBoxBase + style.boxSlot; });
        // GDI measures the glyph's origin upwards from the baseline: with start.y 100, ascent 14
        // and origin.y 12 the bitmap's top is at 102.
        drawGlyph(target, {x + origin.x, start.y + font.tmAscent - origin.y}, glyph.coverage(), style);
        x += advance;
    }
}

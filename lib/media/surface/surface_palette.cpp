// The palette operations of the 8-bit surface.
#include <cmath>

#include "lib/media/surface/layer_surface.h"
#include "lib/media/surface/palette.h"

namespace {

constexpr int kStaticColorsPerEnd = 10;
// The order matters: numbers 0 to 9 go to the start of the palette and 10 to 19 to its end,
// through staticColorIndex().
constexpr COLORREF kStaticColors[2 * kStaticColorsPerEnd] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

/// The static colours take the first ten entries and the last ten.
int staticColorIndex(int number) {
    // With 256 entries, number 9 stays at 9, number 10 goes to 256 - 20 + 10 = 246 and number 19
    // to 255.
    return number < kStaticColorsPerEnd ? number : kPaletteSize - 2 * kStaticColorsPerEnd + number;
}

/// `mix` is given each channel of the two palettes.
template <class Mix>
std::array<RGBQUAD, kPaletteSize> mixPalettes(const RGBQUAD* from, const RGBQUAD* to, Mix mix) {
    std::array<RGBQUAD, kPaletteSize> mixed;
    // Only the three colour channels are mixed. Each new entry is built from an RGB value, so the
    // rgbReserved of neither palette is carried over.
    std::transform(from, from + kPaletteSize, to, mixed.begin(), [&mix](RGBQUAD a, RGBQUAD b) {
        return paletteEntryOf(RGB(mix(a.rgbRed, b.rgbRed), mix(a.rgbGreen, b.rgbGreen), mix(a.rgbBlue, b.rgbBlue)));
    });
    return mixed;
}

// The product is taken in 64 bits so that a large step cannot overflow it. The division truncates
// toward zero: from 200 to 100 at step 1 of 3 gives 200 - 33 = 167. `steps` must not be 0.
auto linearMix(int step, int steps) {
    return [=](int from, int to) { return from + static_cast<int>(std::int64_t{to - from} * step / steps); };
}

/// Along a quarter circle: fast at first, then settling.
auto circularMix(int step, int steps) {
    // At step 5 of 10 the share is sqrt(5 * 15) / 10, about 0.866, so a channel going from 0 to
    // 200 is already at 173. The step has to lie between 0 and `steps`; a negative one would put a
    // negative number under the root.
    const double share = std::sqrt(step * (2.0 * steps - step)) / steps;
    return [share](int from, int to) { return static_cast<int>(share * (to - from) + from); };
}

}  // namespace

void FCVSurface::setStartPalette() {
    const FCDeviceContext screen(nullptr, FCDeviceContext::Kind::Window);
    // Only a display that works with a palette has system entries worth reading. On any other the
    // surface starts with the plain grey ramp.
    if (!(GetDeviceCaps(screen.handle(), RASTERCAPS) & RC_PALETTE)) {
        setDefaultPalette(false);
        return;
    }
    palette_ = {};
    for (int number = 0; number < std::ssize(kStaticColors); ++number) {
        // Zeroed first, so that an entry the system does not fill in is stored as black.
        PALETTEENTRY entry{};
        GetSystemPaletteEntries(screen.handle(), staticColorIndex(number), 1, &entry);
        setPaletteEntry(staticColorIndex(number), entry.peRed, entry.peGreen, entry.peBlue);
    }
}

// Entry i becomes the grey (i, i, i). With `systemColors` the static colours then overwrite ten
// entries at each end, which leaves the ramp in 10 to 245, so the ramp has to be written first.
void FCVSurface::setDefaultPalette(bool systemColors) {
    for (int index = 0; index < kPaletteSize; ++index)
        setPaletteEntry(index, index, index, index);
    if (!systemColors)
        return;
    for (int number = 0; number < std::ssize(kStaticColors); ++number)
        setColorTableEntries(kStaticColors[number], staticColorIndex(number), 1);
}

void FCVSurface::setPaletteEntry(int index, int red, int green, int blue) {
    setColorTableEntries(RGB(red, green, blue), index, 1);
}

// Writes the part of the range that lies inside the palette: start -3 with count 5 sets entries 0
// and 1. Only `palette_` changes; the bitmap's own colour table follows when showPalette() is
// called.
void FCVSurface::setColorTableEntries(COLORREF color, int start, int count) {
    // Added in 64 bits, since start + count could overflow an int.
    const auto end = std::min<std::int64_t>(std::int64_t{start} + count, kPaletteSize);
    for (int index = std::max(start, 0); index < end; ++index)
        palette_[index] = paletteEntryOf(color);
}

// Hands the colours to the bitmap's colour table and leaves `palette_` as it is.
// transformPalette() relies on this to show a mixture without storing it.
void FCVSurface::showPalette(const Palette& colors) {
    if (hasPicture())
        SetDIBColorTable(SurfaceDC(*this).handle(), 0, kPaletteSize, colors.data());
}

void FCVSurface::createDrawingPalette(FCPalette& palette) const {
    palette.create(*this);
}

void FCVSurface::setPalette(const RGBQUAD* colors, int start, int count) {
    if (!colors)
        return;
    // `colors` is read at the same indexes that are written, so it must be laid out as a whole
    // palette, not as a packed run that begins at `start`. A negative start moves to 0 without
    // shortening the count: -3 with count 5 sets entries 0 to 4.
    start = std::clamp(start, 0, kPaletteSize - 1);
    for (int i = 0; i < std::min(count, kPaletteSize - start); ++i)
        palette_[start + i] = colors[start + i];
    showPalette(palette_);
}

void FCVSurface::setPaletteEntries(const RGBQUAD* colors, int destination, int source, int count) {
    // The room is what remains behind the higher of the two indexes, so neither array is overrun:
    // destination 250, source 0 and count 20 copy six entries. A count below 1 still copies one.
    const int room = kPaletteSize - std::max(destination, source);
    if (!colors || destination < 0 || source < 0 || room <= 0)
        return;
    for (int i = 0; i < std::clamp(count, 1, room); ++i)
        palette_[destination + i] = colors[source + i];
    showPalette(palette_);
}

void FCVSurface::copyPaletteFrom(const UxLayerSurface& source) {
    if (const FCVSurface* held = source.surface8())
        copyPalette(*held);
}

// Each step is stored as the surface's palette, so the caller keeps both end palettes and passes
// them again every time. The step should not be negative, as linearMix() would then run past
// `from`.
void FCVSurface::fadePalette(const RGBQUAD* from, const RGBQUAD* to, int step, int steps) {
    if (steps <= 0)
        return;
    if (step >= steps)
        setPalette(to);
    else
        setPalette(mixPalettes(from, to, linearMix(step, steps)).data());
}

// The steps in between are only shown. `palette_` keeps the starting colours, so each call mixes
// from the same start, and the target is stored only by a step outside 0 to steps - 1. That first
// test also catches a `steps` of 0 or less, before either mix could divide by it.
void FCVSurface::transformPalette(const RGBQUAD* colors, int step, int steps, bool linear) {
    if (step < 0 || step >= steps)
        setPalette(colors);
    else if (linear)
        showPalette(mixPalettes(palette(), colors, linearMix(step, steps)));
    else
        showPalette(mixPalettes(palette(), colors, circularMix(step, steps)));
}

void FCVSurface::monotone(int red, int green, int blue, int first, int count) {
    first = std::clamp(first, 0, kPaletteSize - 1);
    // Both ends are clamped before subspan(), which does not check its range. A negative count
    // gives an empty span, and the unchanged palette is shown again.
    for (RGBQUAD& entry : std::span(palette_).subspan(first, std::clamp(count, 0, kPaletteSize - first))) {
        // Taken before the entry is overwritten, as all three new channels depend on the old
        // colour.
        const int luminance = luminancePercent(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
        const auto shade = [luminance](int channel) {
            // A tint channel of 255 counts as 256 and so passes luminance / 100 on unchanged: a
            // luminance of 12800 gives 128, while a channel of 127 gives 128 * 12800 / 256 / 100 =
            // 64.
            return static_cast<BYTE>(((static_cast<BYTE>(channel) + 1) * luminance >> 8) / 100);
        };
        // RGBQUAD holds blue first, hence the reversed order of the channels.
        entry = {shade(blue), shade(green), shade(red), entry.rgbReserved};
    }
    showPalette(palette_);
}

void FCVSurface::applyMonotone(int red, int green, int blue, int first, int count) {
    monotone(red, green, blue, first, count);
}

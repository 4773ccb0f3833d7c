/*
 * Makes and copies 32-bit pictures, grabs windows into them, and compares, fills or tints their
 * pixels. The constructors start without a picture and then create, load or assign one. Both kinds
 * of assign size this surface first and let the source transfer itself into it, with alpha levels
 * going to a separate 8-bit plane. Pixels hold blue in the low byte where a COLORREF holds red, so
 * colours are swapped on their way in and out.
 */
#include "lib/media/surface/surface24.h"

#include "lib/media/surface/row_operations.h"

FCVSurface24::FCVSurface24() : FCVSurface24(kDefaultSize, kDefaultSize) {}

FCVSurface24::FCVSurface24(NoPicture) : DibSurface(32) {}

FCVSurface24::FCVSurface24(int cx, int cy) : FCVSurface24(NoPicture{}) {
    create(cx, cy);
}

FCVSurface24::FCVSurface24(const char* path, int key) : FCVSurface24(NoPicture{}) {
    loadFile(path, 0, key);
}

FCVSurface24::FCVSurface24(const FCVSurface& source) : FCVSurface24(NoPicture{}) {
    assign(source);
}

FCVSurface24::FCVSurface24(const FCVSurface24& source) : FCVSurface24(NoPicture{}) {
    assign(source);
}

FCVSurface24& FCVSurface24::operator=(const FCVSurface24& source) {
    assign(source);
    return *this;
}

void FCVSurface24::create(int cx, int cy) {
    createSection(cx, cy);
}

void FCVSurface24::assign(const FCVSurface24& source) {
    // create blackens the picture, so copying a surface onto itself would lose it.
    if (&source == this)
        return;
    create(source.width(), source.height());
    const BlitArea whole{0, 0, 0, 0, width(), height()};
    source.copyTo(*this, whole);
    if (const FCVSurface* plane = source.activeAlphaPlane()) {
        createAlpha();
        plane->copyTo(*alphaPlane(), whole);
    }
}

void FCVSurface24::assign(const FCVSurface& source) {
    create(source.width(), source.height());
    const BlitArea whole{0, 0, 0, 0, width(), height()};
    if (!source.isReady()) {
        source.copyTo24(*this, whole);
        return;
    }
    createAlpha();
    source.copyToWithoutAlpha(*this, whole);
    source.copyAlphaTo24(*this, whole);
}

void FCVSurface24::createAlpha(int fillLevel) {
    // fillLevel counts only when the plane is made or resized here.
    if (!alphaPlane())
        setAlphaPlane(std::make_unique<FCVSurface>(width(), height(), fillLevel));
    else if (alphaPlane()->bounds() != bounds())
        alphaPlane()->create(width(), height(), fillLevel);
}

void FCVSurface24::captureWindow(HWND window, bool clientOnly) {
    const SurfaceDC own(*this);
    const HDC source = clientOnly ? GetDC(window) : GetWindowDC(window);
    BitBlt(own.handle(), 0, 0, width(), height(), source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);
}

COLORREF FCVSurface24::getPixel(int x, int y) const {
    return bounds().isInside(x, y) ? swapRedAndBlue(rows()[y][x]) : 0;
}

bool FCVSurface24::samePixels(const FCVSurface24& other) const {
    // GDI may still hold drawing calls in its batch; they must reach the memory before it is read.
    // Equal bounds are tested first, which keeps std::equal within the other buffer.
    GdiFlush();
    return bounds() == other.bounds() && std::equal(bits(), bits() + imageBytes(), other.bits());
}

void FCVSurface24::fill(COLORREF color, const FCRect* rect) {
    fillPixels(rowsIn<Pixel>(rect), swapRedAndBlue(color));
}

void FCVSurface24::monotone(int red, int green, int blue) {
    constexpr int kWhite = 255;
    std::array<Pixel, kWhite + 1> ramp;
    // Entry i is the tint scaled by i/255: with red = 200, entry 128 gets 128 * 200 / 255 = 100. A
    // pixel's luminance then picks its entry.
    for (int i = 0; i <= kWhite; ++i)
        ramp[i] = makePixel(i * red / kWhite, i * green / kWhite, i * blue / kWhite);
    combinePixels(rows(), [&ramp](Pixel pixel) {
        const COLORREF color = swapRedAndBlue(pixel);
        return ramp[luminancePercent(GetRValue(color), GetGValue(color), GetBValue(color)) / 100];
    });
}

void FCVSurface24::applyMonotone(int red, int green, int blue, int, int) {
    monotone(red, green, blue);
}

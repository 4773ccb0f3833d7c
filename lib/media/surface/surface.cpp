/*
 * Creates, copies and clears 8-bit pictures together with their alpha planes. A plane is itself an
 * FCVSurface, so the same methods fill, copy and convert it. What its bytes mean is recorded in
 * alpha256_ of the picture that owns it, not in the plane, so a conversion has to change both.
 * createAlpha takes the plane's size from the picture, which must therefore exist first.
 */
#include "lib/media/surface/surface.h"

#include "lib/media/surface/alpha_levels.h"
#include "lib/media/surface/row_operations.h"

namespace {

bool isIndex(int value) {
    return value >= 0 && value < kPaletteSize;
}

}  // namespace

FCVSurface::FCVSurface() : FCVSurface(kDefaultSize, kDefaultSize) {}

FCVSurface::FCVSurface(NoPicture) : DibSurface(8) {}

FCVSurface::FCVSurface(int cx, int cy, int fillIndex) : FCVSurface(NoPicture{}) {
    create(cx, cy, fillIndex);
}

FCVSurface::FCVSurface(const char* nameOrId, int key) : FCVSurface(NoPicture{}) {
    load(nameOrId, nullptr, key);
}

FCVSurface::FCVSurface(const FCVSurface& source) : FCVSurface(NoPicture{}) {
    assign(source);
}

FCVSurface& FCVSurface::operator=(const FCVSurface& source) {
    assign(source);
    return *this;
}

void FCVSurface::create(int cx, int cy, int fillIndex) {
    setStartPalette();
    // The palette is filled beforehand because the section is created with it.
    createSection(cx, cy, palette_);
    if (isIndex(fillIndex))
        fill(fillIndex);
}

void FCVSurface::release() {
    DibSurface::release();
    level_ = DrawMode::Normal;
    alpha256_ = false;
    additive_ = false;
}

// The size is matched first, since the pixel copy needs equal blocks. The plane's contents are
// copied into a plane of this surface's own, so later changes to one picture do not show in the
// other.
void FCVSurface::assign(const FCVSurface& source) {
    if (&source == this)
        return;
    if (bounds() != source.bounds())
        create(source.width(), source.height());
    if (const FCVSurface* plane = source.activeAlphaPlane()) {
        if (!isReady())
            createAlpha(kNoColorKey, source.alpha256_, 0);
        plane->copyTo(*alphaPlane(), {0, 0, 0, 0, width(), height()});
    }
    copyPalette(source);
    copyPixels(rows(), source.rows());
    setAlphaEnabled(source.isAlphaEnabled());
    level_ = source.level_;
    alpha256_ = source.alpha256_;
    additive_ = source.additive_;
    addsUpsideDown_ = source.addsUpsideDown_;
}

std::uint8_t FCVSurface::getPixel(int x, int y) const {
    return bounds().isInside(x, y) ? rows()[y][x] : 0;
}

void FCVSurface::fill(int index, const FCRect* rect) {
    fillPixels(rowsIn<std::uint8_t>(rect), static_cast<std::uint8_t>(index));
}

int FCVSurface::resolveKey(int key) const {
    if (key == kNoColorKey)
        return key;
    // Only the low eight bits of other keys count: 261 becomes 5.
    return key == kTopLeftColorKey ? getPixel(0, 0) : static_cast<std::uint8_t>(key);
}

void FCVSurface::createAlpha(int key, bool mode256, int fillLevel) {
    setAlphaPlane(std::make_unique<FCVSurface>(width(), height(), fillLevel));
    // Any other key, kNoColorKey included, leaves the plane at `fillLevel` throughout.
    if (key == kTopLeftColorKey || isIndex(key))
        softenKeyEdges(alphaPlane()->rows(), rows(), static_cast<std::uint8_t>(resolveKey(key)));
    alpha256_ = mode256;
}

// Must run only once on a plane: level 8 becomes 128, and a second pass would turn 128, being
// above 16, into 0. matchAlphaMode consults alpha256_ to prevent this.
void FCVSurface::expandAlphaLevels() {
    combinePixels(rows(), [](std::uint8_t level) { return levelToAlpha255(level); });
}

void FCVSurface::reduceAlphaLevels() {
    combinePixels(rows(), [](std::uint8_t alpha) { return alpha255ToLevel(alpha); });
}

/// Gives the surface a plane of that mode: its own converted, or else a clear one.
void FCVSurface::matchAlphaMode(bool alpha256) {
    if (!isReady())
        createAlpha(kNoColorKey, alpha256, 0);
    else if (alpha256 && !alpha256_)
        alphaPlane()->expandAlphaLevels();
    else if (!alpha256 && alpha256_)
        alphaPlane()->reduceAlphaLevels();
    alpha256_ = alpha256;
}

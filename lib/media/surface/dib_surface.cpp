/*
 * Holds a picture in a DIB section, so that the pixel routines and GDI can work on the same
 * memory. GDI reaches it through a counted memory DC, which exists while somebody has it locked.
 * The copies and stretches between surfaces made here end in one StretchBlt, and drawing on a
 * foreign DC goes through drawInto, which looks after the palette.
 */
#include "lib/media/surface/dib_surface.h"

#include "lib/core/system/diagnostic.h"
#include "lib/media/surface/layer_surface.h"
#include "lib/media/surface/palette.h"
#include "lib/media/surface/row_operations.h"

namespace {

template <class T>
void flipRows(Rows<T> rows, SurfaceEffect kind) {
    if (kind == SurfaceEffect::FlipVertical)
        reverseRows(rows);
    else if (kind == SurfaceEffect::FlipHorizontal)
        reverseColumns(rows);
}

// The height given here is positive, which in GDI means that the bottom row is stored first.
// Fields left at zero make it an uncompressed picture.
BITMAPINFOHEADER headerOf(int width, int height, int bitCount) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    return header;
}

}  // namespace

DibSurface::DibSurface(int bitCount) : header_(headerOf(0, 0, bitCount)) {}

DibSurface::~DibSurface() {
    // Named in full, because a destructor does not reach the overrides of derived classes.
    DibSurface::release();
}

void DibSurface::release() {
    const FCAutoLock locked(lock_);
    // GDI does not delete a bitmap that is still selected into a DC, so outstanding locks are
    // undone first.
    while (dcLocks_ > 0)
        unlockDC();
    bitmap_.reset();
    bits_ = nullptr;
    // The bit count outlives the picture, since the next createSection builds its header from it.
    header_ = headerOf(0, 0, header_.biBitCount);
    deleteAlpha();
}

// An old picture goes first, so after a bad size or a failure the surface is empty. A negative
// `cy` counts by its amount. `colors` may hold at most kPaletteSize entries, as the copy does not
// check.
void DibSurface::createSection(int cx, int cy, std::span<const RGBQUAD> colors) {
    release();
    if (cx <= 0 || cy == 0)
        return;
    // GDI expects the colour table directly behind the header, which this layout provides.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[kPaletteSize];
    } info{headerOf(cx, std::abs(cy), header_.biBitCount), {}};
    std::ranges::copy(colors, info.colors);

    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_)
        throw NotEnoughMemoryException(std::string(className()) + " - create");
    bits_ = static_cast<std::uint8_t*>(bits);
    // Set only now that the bitmap exists, so the header never describes a missing picture.
    header_ = info.header;
}

void DibSurface::takeResolution(const BITMAPINFOHEADER& source) {
    header_.biSizeImage = static_cast<DWORD>(imageBytes());
    header_.biXPelsPerMeter = source.biXPelsPerMeter;
    header_.biYPelsPerMeter = source.biYPelsPerMeter;
}

// Nested locks share one DC, and each needs its own unlockDC. The critical section is not held
// between the two; the count alone keeps the DC alive.
FCDeviceContext& DibSurface::lockDC() const {
    const FCAutoLock locked(lock_);
    if (dcLocks_++ == 0) {
        dc_.create(nullptr, FCDeviceContext::Kind::Memory);
        dc_.select(bitmap());
    }
    return dc_;
}

void DibSurface::unlockDC() const {
    const FCAutoLock locked(lock_);
    // A surplus unlock is ignored. The DC gets its former bitmap back before it goes, which frees
    // ours for deletion.
    if (dcLocks_ > 0 && --dcLocks_ == 0) {
        dc_.restore(FCDeviceContext::Selection::Bitmap);
        dc_.release();
    }
}

void DibSurface::setAlphaPlane(std::unique_ptr<FCVSurface> plane) {
    alpha_ = std::move(plane);
}

void DibSurface::deleteAlpha() {
    alpha_.reset();
}

void DibSurface::effect(SurfaceEffect kind, int p1, int p2, int p3, int p4, int p5) {
    if (kind == SurfaceEffect::Monotone)
        applyMonotone(p1, p2, p3, p4, p5);
    else
        flip(kind, p2, p3, p4, p5);
}

void DibSurface::flip(SurfaceEffect kind, int x, int y, int cx, int cy) {
    const FCRect area = FCRect::fromXYWH(x, y, cx ? cx : width(), cy ? cy : height());
    if (bytesPerPixel() == sizeof(Pixel))
        flipRows(rowsIn<Pixel>(&area), kind);
    else
        flipRows(rowsIn<std::uint8_t>(&area), kind);
    // The plane gets the arguments as they came, so a zero size means its own full extent.
    if (FCVSurface* plane = activeAlphaPlane())
        plane->flip(kind, x, y, cx, cy);
}

// A destination that holds neither kind of surface is left alone.
void DibSurface::stretchToLayer(UxLayerSurface& destination, const StretchArea& area, unsigned flags) const {
    if (FCVSurface* indexed = destination.surface8())
        stretchTo8(*indexed, area, flags);
    else if (FCVSurface24* trueColor = destination.surface24())
        stretchTo24(*trueColor, area, flags);
}

void DibSurface::stretchThroughGdi(DibSurface& destination, const StretchArea& area) const {
    const SurfaceDC from(*this);
    const SurfaceDC to(destination);
    // COLORONCOLOR drops surplus rows and columns without blending them. The old mode is put back
    // because the DC may be shared with an outer lock.
    const int oldMode = SetStretchBltMode(to.handle(), COLORONCOLOR);
    StretchBlt(to.handle(), area.dx, area.dy, area.dw, area.dh, from.handle(), area.sx, area.sy, area.sw, area.sh,
               SRCCOPY);
    SetStretchBltMode(to.handle(), oldMode);
}

// The caller has to make sure that there is an alpha plane.
void DibSurface::stretchAlphaPlaneTo(FCVSurface& plane, const StretchArea& area) const {
    alpha_->stretchTo8(plane, area, kStretchPixels);
}

void DibSurface::stretchBltTo(DibSurface& destination, StretchArea area) const {
    // Only negative sizes stand for the whole: -1 on a surface 320 wide becomes 320, while 0 stays
    // 0.
    const auto orWhole = [](int size, int whole) { return size < 0 ? whole : size; };
    area.sw = orWhole(area.sw, width());
    area.sh = orWhole(area.sh, height());
    area.dw = orWhole(area.dw, destination.width());
    area.dh = orWhole(area.dh, destination.height());
    stretchThroughGdi(destination, area);
}

void DibSurface::bltTo(DibSurface& destination, const BlitArea& area) const {
    // A negative size is resolved for each surface separately, so between surfaces of different
    // size it stretches.
    stretchBltTo(destination, {area.dx, area.dy, area.width, area.height, area.sx, area.sy, area.width, area.height});
}

void DibSurface::stretchWholeTo(DibSurface& destination, int x, int y, int cx, int cy) const {
    stretchBltTo(destination, {x, y, cx, cy, 0, 0, width(), height()});
}

void DibSurface::stretchWholeTo(UxLayerSurface& destination, int x, int y, int cx, int cy) const {
    if (DibSurface* held = destination.surface())
        stretchWholeTo(*held, x, y, cx, cy);
}

/// Calls `draw` with this surface's DC, while its palette is realised in `dc`.
template <class Draw>
void DibSurface::drawInto(FCDeviceContext& dc, Draw draw) const {
    if (!dc.handle() || !hasPicture())
        return;
    const SurfaceDC source(*this);
    FCPalette palette;
    createDrawingPalette(palette);
    // Null when the surface yields no palette or the selection fails; both then skip the restoring
    // below.
    const HPALETTE displaced = palette.handle() ? SelectPalette(dc.handle(), palette.handle(), FALSE) : nullptr;
    if (displaced)
        RealizePalette(dc.handle());
    draw(source.handle());
    // The palette must be out of the DC before `palette` is destroyed at the end of this function.
    if (displaced)
        SelectPalette(dc.handle(), displaced, FALSE);
}

void DibSurface::drawAt(FCDeviceContext& dc, int x, int y, int cx, int cy, int sx, int sy) const {
    drawInto(dc, [&](HDC source) {
        // Here zero, not a negative number, stands for the whole size, and nothing is scaled.
        BitBlt(dc.handle(), x, y, cx ? cx : width(), cy ? cy : height(), source, sx, sy, SRCCOPY);
    });
}

// The rectangle cuts the picture and does not stretch it; one with no width or height shows that
// side in full.
void DibSurface::draw(FCDeviceContext& dc, const FCRect& rect) const {
    drawAt(dc, rect.left, rect.top, rect.width(), rect.height());
}

void DibSurface::drawToWindow(HWND window) const {
    if (!IsWindow(window))
        return;
    FCDeviceContext dc(window, FCDeviceContext::Kind::Window);
    draw(dc);
}

void DibSurface::tileToDC(FCDeviceContext& dc, const FCRect& rect) const {
    // One source DC and one realised palette serve the whole run of tiles.
    drawInto(dc, [&](HDC source) {
        forEachTile(rect, [&](const BlitArea& tile) {
            BitBlt(dc.handle(), tile.dx, tile.dy, width(), height(), source, 0, 0, SRCCOPY);
        });
    });
}

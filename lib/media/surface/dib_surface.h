// What the 8-bit and the 32-bit surface have in common: a DIB section, its device context and an alpha plane.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "lib/core/system/drawing.h"
#include "lib/core/system/geometry.h"
#include "lib/core/system/lock.h"
#include "lib/media/surface/pixel_rows.h"

class FCDib;
class FCFile;
class FCPalette;
class FCVSurface;
class FCVSurface24;
class UxLayerSurface;

enum class SurfaceEffect { FlipVertical = 1, FlipHorizontal = 2, Monotone = 4 };

/// Constructs a surface that holds no picture yet.
struct NoPicture {};

inline StretchArea stretchArea(const FCRect& to, const FCRect& from) {
    return {to.left, to.top, to.width(), to.height(), from.left, from.top, from.width(), from.height()};
}

/// Coordinates count from the top-left pixel, though the rows lie bottom-up in memory. Every transfer is clipped to the
/// surfaces involved. Only the device context is locked; whoever shares the pixels between threads holds `lock()`.
class DibSurface {
public:
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;
    virtual ~DibSurface();

    /// Back to no picture and no alpha plane.
    virtual void release();

    bool hasPicture() const { return bits_ != nullptr; }
    int width() const { return header_.biWidth; }
    int height() const { return header_.biHeight; }
    FCRect bounds() const { return {0, 0, width(), height()}; }
    /// Bytes of a row, padded to four.
    int pitch() const { return (width() * bytesPerPixel() + 3) & ~3; }
    const BITMAPINFOHEADER& header() const { return header_; }
    HBITMAP bitmap() const { return bitmap_.get(); }

    /// The pixel block, which begins with the bottom row. Unlike `rows()`, these do not wait for GDI to finish drawing.
    std::uint8_t* bits() { return bits_; }
    const std::uint8_t* bits() const { return bits_; }
    std::uint8_t* pixelAddress(int x, int y) { return bits_ + offsetOf(x, y); }
    const std::uint8_t* pixelAddress(int x, int y) const { return bits_ + offsetOf(x, y); }

    const FCCriticalSection& lock() const { return lock_; }
    /// A memory DC with the bitmap selected, from the first call until each is matched by `unlockDC`. See `SurfaceDC`.
    FCDeviceContext& lockDC() const;
    void unlockDC() const;

    /// Whether it is switched on or not; null when there is none.
    FCVSurface* alphaPlane() const { return alpha_.get(); }
    /// Null unless there is a plane and it is switched on.
    FCVSurface* activeAlphaPlane() const { return alphaEnabled_ ? alpha_.get() : nullptr; }
    /// The switch outlives the plane and the picture.
    bool isAlphaEnabled() const { return alphaEnabled_; }
    void setAlphaEnabled(bool enabled) { alphaEnabled_ = enabled; }
    void deleteAlpha();

    /// The flips take x, y, width and height in p2 to p5. Monotone takes red, green and blue in p1 to p3, and on an
    /// 8-bit surface the first palette entry and the count in p4 and p5.
    void effect(SurfaceEffect kind, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0, int p5 = 0);
    /// Flips the alpha plane too. A width or height of 0 means the surface's.
    void flip(SurfaceEffect kind, int x, int y, int cx, int cy);

    /// `flags` are kStretchPixels, kStretchAlpha and kStretchLevelAlpha.
    virtual void stretchTo8(FCVSurface& destination, const StretchArea& area, unsigned flags) const = 0;
    virtual void stretchTo24(FCVSurface24& destination, const StretchArea& area, unsigned flags) const = 0;
    void stretchToLayer(UxLayerSurface& destination, const StretchArea& area, unsigned flags) const;

    /// These go through GDI, which maps the colours onto an 8-bit destination's palette and knows no alpha plane.
    /// A negative size means that of the whole surface.
    void stretchBltTo(DibSurface& destination, StretchArea area) const;
    void bltTo(DibSurface& destination, const BlitArea& area) const;
    void stretchWholeTo(DibSurface& destination, int x, int y, int cx, int cy) const;
    void stretchWholeTo(UxLayerSurface& destination, int x, int y, int cx, int cy) const;

    /// Unscaled, and without the alpha plane. A `cx` or `cy` of 0 means the surface's.
    void drawAt(FCDeviceContext& dc, int x, int y, int cx = 0, int cy = 0, int sx = 0, int sy = 0) const;
    void draw(FCDeviceContext& dc) const { drawAt(dc, 0, 0); }
    void draw(FCDeviceContext& dc, const FCRect& rect) const;
    void drawToWindow(HWND window) const;
    /// Draws whole tiles, which may pass the rectangle's right and bottom edges.
    void tileToDC(FCDeviceContext& dc, const FCRect& rect) const;

    /// The picture, without its alpha plane, as part of a larger file. Nothing happens on a closed file.
    void store(FCFile& file) const;
    /// Changes nothing when the file holds something else at its position. A damaged record gives the placeholder.
    void restore(FCFile& file);
    /// As a BMP file. A path is given the extension ".bmp".
    virtual void save(FCFile& file) const = 0;
    void save(const char* path) const;

    /// False for a DIB that cannot be used. One that is empty or compressed gives a placeholder of 32 x 32 pixels; one
    /// of an unsupported depth does so only when there is no picture to keep.
    bool create(const FCDib& dib);
    /// Runs `load`, which fills the surface from a file. A picture that memory cannot hold after all is shown as the
    /// placeholder, as a damaged one is: loading it ends nothing.
    bool loadWithinMemory(const std::function<bool()>& load);

    /// Tells whoever shows the surface that a part (null: all of it) has changed.
    virtual void invalidate(const FCRect*) {}

protected:
    static constexpr int kDefaultSize = 16;
    static constexpr int kPlaceholderSize = 32;

    explicit DibSurface(int bitCount);

    /// Replaces the picture by one of zeros; by none when a side is 0. Throws when there is no memory for it.
    void createSection(int cx, int cy, std::span<const RGBQUAD> colors = {});
    void takeResolution(const BITMAPINFOHEADER& source);
    void setAlphaPlane(std::unique_ptr<FCVSurface> plane);
    /// Sizes of opposite signs mirror the picture.
    void stretchThroughGdi(DibSurface& destination, const StretchArea& area) const;
    /// Copies or stretches a part of this surface's alpha plane into another plane.
    void stretchAlphaPlaneTo(FCVSurface& plane, const StretchArea& area) const;
    /// The header, the colour table and the pixels, as they lie in memory.
    void writePackedDib(FCFile& file) const;
    std::size_t imageBytes() const { return static_cast<std::size_t>(pitch()) * height(); }

    /// Waits for GDI to finish drawing.
    template <class T>
    Rows<T> rowsOf() const {
        GdiFlush();
        if (!bits_)
            return {};
        constexpr int kSize = sizeof(T);
        return {reinterpret_cast<T*>(bits_ + offsetOf(0, 0)), -pitch() / kSize, width() * bytesPerPixel() / kSize,
                height()};
    }

    /// The part of the surface inside `rect`; all of it for null.
    template <class T>
    Rows<T> rowsIn(const FCRect* rect) const {
        FCRect area = bounds();
        if (rect && !area.intersect(*rect))
            return {};
        return rowsOf<T>().part(area.left, area.top, area.width(), area.height());
    }

    /// Calls `copy` with each tile of the picture that covers `rect`, the last ones cut to fit.
    template <class Copy>
    void forEachTile(const FCRect& rect, Copy copy) const {
        for (int y = rect.top; hasPicture() && y < rect.bottom; y += height())
            for (int x = rect.left; x < rect.right; x += width())
                copy(BlitArea{x, y, 0, 0, std::min(width(), rect.right - x), std::min(height(), rect.bottom - y)});
    }

private:
    /// The tag of a stored surface.
    virtual const char* className() const = 0;
    virtual std::span<const RGBQUAD> colorTable() const { return {}; }
    /// Makes the palette to realise while drawing into a DC, if the surface needs one.
    virtual void createDrawingPalette(FCPalette&) const {}
    /// False, with nothing changed, for an unsupported depth.
    virtual bool convertFrom(const FCDib& dib) = 0;
    virtual void createPlaceholder() = 0;
    virtual void applyMonotone(int red, int green, int blue, int first, int count) = 0;

    template <class Draw>
    void drawInto(FCDeviceContext& dc, Draw draw) const;

    int bytesPerPixel() const { return header_.biBitCount / 8; }
    int offsetOf(int x, int y) const { return pitch() * (height() - y - 1) + x * bytesPerPixel(); }

    BITMAPINFOHEADER header_{};
    UniqueBitmap bitmap_;
    std::uint8_t* bits_ = nullptr;
    FCCriticalSection lock_;
    mutable FCDeviceContext dc_;
    mutable int dcLocks_ = 0;
    std::unique_ptr<FCVSurface> alpha_;
    bool alphaEnabled_ = true;
};

/// Holds a surface's device context while it lives.
class SurfaceDC {
public:
    [[nodiscard]] explicit SurfaceDC(const DibSurface& surface) : surface_(surface), dc_(surface.lockDC()) {}
    SurfaceDC(const SurfaceDC&) = delete;
    SurfaceDC& operator=(const SurfaceDC&) = delete;
    ~SurfaceDC() { surface_.unlockDC(); }

    FCDeviceContext& context() const { return dc_; }
    HDC handle() const { return dc_.handle(); }

private:
    const DibSurface& surface_;
    FCDeviceContext& dc_;
};

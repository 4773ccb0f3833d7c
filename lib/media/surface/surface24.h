// The off-screen true-colour picture.
#pragma once

#include "lib/media/surface/surface.h"

/// Loads, saves and shows 24 bits, but holds four bytes a pixel. Its alpha plane always has 256 values. The transfers
/// that return `bool` say whether clipping left anything.
class FCVSurface24 : public DibSurface {
public:
    /// A flag of `loadFile`: leave a zup picture's mask out.
    static constexpr unsigned kIgnoreMask = 0x100;

    /// The parts of `loadInfo`.
    static constexpr unsigned kLoadedDepthBits = 0xFF;  ///< bits per pixel; 0 for PNG and JPEG
    static constexpr unsigned kLoadedWithDefaultKey = 0x1000;
    static constexpr unsigned kLoadedLevelMask = 0x10000;
    static constexpr unsigned kLoadedAlphaMask = 0x20000;

    /// 16 x 16 pixels.
    FCVSurface24();
    explicit FCVSurface24(NoPicture);
    FCVSurface24(int cx, int cy);
    explicit FCVSurface24(const char* path, int key = 0);
    explicit FCVSurface24(const FCVSurface& source);
    FCVSurface24(const FCVSurface24& source);
    FCVSurface24& operator=(const FCVSurface24& source);

    using DibSurface::create;
    /// Black.
    void create(int cx, int cy);
    /// With an alpha plane in use, the copy has the plane and the pixels as blended over black.
    void assign(const FCVSurface24& source);
    void assign(const FCVSurface& source);

    /// False when the surface shows a placeholder instead, or kept its picture. A file that cannot be opened is
    /// reported, and throws.
    bool loadFile(const char* path, unsigned flags = 0, int key = 0);
    /// What the last `loadFile` found.
    unsigned loadInfo() const { return loadInfo_; }
    /// Copies a DIB of 8, 24 or 32 bits to the top left.
    void paste(const FCDib& dib);
    /// Whether pictures of so many bits a pixel can be loaded; others are shown as a placeholder.
    static bool takesDepth(int bitsPerPixel);
    void captureWindow(HWND window, bool clientOnly);

    using DibSurface::save;
    void save(FCFile& file) const override;
    void saveScrambled(const char* path, unsigned key) const;
    /// Rotates the bytes of each row. A key above 0xFFFF changes nothing.
    void scramble(unsigned key);
    /// The size of the picture as a packed 24-bit DIB.
    std::size_t packedDibSize(int* imageBytes = nullptr, int* rowBytes = nullptr) const;
    /// Returns 0; or, with nothing written, the size needed when the buffer is smaller.
    std::size_t toPackedDib(std::span<std::uint8_t> buffer) const;

    PixelRows rows() { return rowsOf<Pixel>(); }
    ConstPixelRows rows() const { return rowsOf<const Pixel>(); }
    /// Black outside the picture.
    COLORREF getPixel(int x, int y) const;
    /// Compares the sizes and all four bytes of each pixel.
    bool samePixels(const FCVSurface24& other) const;
    void fill(COLORREF color, const FCRect* rect = nullptr);
    /// Turns the pixels into shades of one colour, by their luminance.
    void monotone(int red, int green, int blue);

    bool alphaActive() const { return activeAlphaPlane() != nullptr; }
    /// A plane of the right size that exists already is kept as it is.
    void createAlpha(int fillLevel = 0);
    /// Fills the plane, then copies the indices of an 8-bit picture file into it at (x, y).
    void loadAlphaFile(const char* path, int x, int y, int fillLevel);

    /// Blends by an alpha plane in use.
    bool copyTo(FCVSurface24& destination, const BlitArea& area) const;
    /// Copies the pixels as they are.
    bool copyRectTo(FCVSurface24& destination, BlitArea area) const;
    void copyToLayer(UxLayerSurface& destination, const BlitArea& area) const;
    /// Stretches the whole picture, with its alpha plane, into a rectangle.
    void copyTo24(FCVSurface24& destination, int x, int y, int cx, int cy) const;
    /// Covers `rect` (null: the whole destination).
    void tileTo(FCVSurface24& destination, const FCRect* rect = nullptr) const;

    /// At a level from 0 to 16.
    bool blendBlt(FCVSurface24& destination, BlitArea area, int level) const;
    /// `mask` lies over the destination and scales each pixel's weight.
    bool maskBlendBlt(FCVSurface24& destination, const FCVSurface& mask, BlitArea area, int level) const;

    // Scaling. Where the two sizes are equal, each of these is `copyTo`.

    /// To the nearest pixel.
    void stretchTo8(FCVSurface& destination, const StretchArea& area, unsigned flags) const override;
    void stretchTo24(FCVSurface24& destination, const StretchArea& area, unsigned flags) const override;
    /// Over the whole destination.
    void bilinearStretchTo(FCVSurface24& destination, const FCRect& sourceRect) const;
    /// The best quality; bilinear when a side is above 8100 pixels. The alpha planes are not touched.
    void resampleTo(FCVSurface24& destination, const FCRect& destinationRect, const FCRect& sourceRect) const;
    /// Resamples over the whole destination.
    void smoothStretchTo(FCVSurface24& destination, const FCRect& sourceRect) const;
    void smoothStretchTo(FCVSurface24& destination) const { smoothStretchTo(destination, bounds()); }
    /// Resamples from plane to plane; only when both are in use.
    void stretchAlphaTo(FCVSurface24& destination, const FCRect& destinationRect, const FCRect& sourceRect) const;

private:
    const char* className() const override { return "FCVSurface24"; }
    bool convertFrom(const FCDib& dib) override;
    void createPlaceholder() override;
    void applyMonotone(int red, int green, int blue, int first, int count) override;

    bool loadZup(FCFile& file, unsigned flags, int key);

    unsigned loadInfo_ = 0;
};

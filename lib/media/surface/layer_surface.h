// The picture of a layer: a surface of either depth that reports its changes to the layer.
#pragma once

#include "lib/media/surface/surface24.h"

/// The layer that shows a surface.
class SurfaceOwner {
public:
    /// `rect` is in the surface's coordinates; null means all of it.
    virtual void invalidate(const FCRect* rect) = 0;

protected:
    ~SurfaceOwner() = default;
};

/// Assignment copies the owner too.
template <class Surface>
class OwnedSurface : public Surface {
public:
    using Surface::Surface;
    OwnedSurface() : Surface(NoPicture{}) {}

    void invalidate(const FCRect* rect) override {
        if (owner)
            owner->invalidate(rect);
    }

    SurfaceOwner* owner = nullptr;
};

using UxLayerVSurface8 = OwnedSurface<FCVSurface>;
using UxLayerVSurface24 = OwnedSurface<FCVSurface24>;

/// Holds a surface of either depth, or none, and passes each request on to it. An empty holder does nothing, and
/// answers 0, null or false.
class UxLayerSurface {
public:
    enum class Kind { None = 0, Indexed = 1, TrueColor = 2 };

    /// Effects of `load`.
    static constexpr unsigned kLoadUpsideDown = 0x1;
    static constexpr unsigned kLoadMirrored = 0x2;
    static constexpr unsigned kLoadGrey = 0x4;

    UxLayerSurface() = default;
    UxLayerSurface(const UxLayerSurface& source) { *this = source; }
    /// Takes the source's owner only when both hold the same kind.
    UxLayerSurface& operator=(const UxLayerSurface& source);

    /// Returns the surface, all zeros.
    DibSurface* create(Kind kind, int cx, int cy, SurfaceOwner* owner = nullptr);
    /// Kind::None chooses by the file's depth. The result is that of the surface's `loadFile`.
    bool load(Kind kind, const char* path, unsigned effects = 0, int key = 0, SurfaceOwner* owner = nullptr);
    /// The owner stays.
    void assign(const FCVSurface& source);
    void assign(const FCVSurface24& source);
    void release();

    Kind kind() const { return indexed_ ? Kind::Indexed : trueColor_ ? Kind::TrueColor : Kind::None; }
    DibSurface* surface() const;
    /// Null unless a surface of that kind is held.
    FCVSurface* surface8() const { return indexed_.get(); }
    FCVSurface24* surface24() const { return trueColor_.get(); }

    SurfaceOwner* owner() const;
    void setOwner(SurfaceOwner* owner);
    void invalidate(const FCRect* rect);

    int width() const { return surface() ? surface()->width() : 0; }
    int height() const { return surface() ? surface()->height() : 0; }
    FCRect bounds() const { return {0, 0, width(), height()}; }
    int rowBytes() const { return surface() ? surface()->pitch() : 0; }
    std::uint8_t* pixelAddress(int x, int y) const { return surface() ? surface()->pixelAddress(x, y) : nullptr; }
    /// A palette index, or a COLORREF.
    std::uint32_t pixel(int x, int y) const;
    FCDeviceContext* lockDC() const;
    void unlockDC() const;

    /// Whether drawing at the full level, without a key, hides what lies below.
    bool isOpaque() const;
    bool hasAlpha() const { return surface() && surface()->activeAlphaPlane(); }
    bool hasAlpha256() const { return indexed_ ? indexed_->hasAlphaModeFlag() : hasAlpha(); }
    FCVSurface* alphaPlane() const { return surface() ? surface()->alphaPlane() : nullptr; }
    /// `key` and `mode256` matter to an 8-bit surface only.
    void createAlpha(int key, bool mode256, int fillLevel);
    /// Also when the plane is switched off. False when there is none.
    bool fillAlpha(int value, const FCRect* rect = nullptr);
    void suspendAlpha();
    void resumeAlpha();

    /// These return false unless an 8-bit surface is held.
    bool setPalette(const RGBQUAD* colors, int start = 0, int count = kPaletteSize);
    bool setPaletteFrom(const FCVSurface& source, int start = 0, int count = kPaletteSize);
    bool setPaletteEntry(int index, int red, int green, int blue);

    /// `color` is a palette index or 0x00RRGGBB. A mask lies at the rectangle's top left, and gives its size when
    /// there is no rectangle; pixels under its zeros stay.
    void fill(std::uint32_t color, const FCRect* rect = nullptr, const FCVSurface* mask = nullptr);
    void effect(SurfaceEffect kind, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0, int p5 = 0);
    void store(FCFile& file) const;
    void restore(FCFile& file);

    // Transfers. A 32-bit surface knows no key.

    /// A 32-bit surface is stretched whole into the area's destination.
    void copyTo8(FCVSurface& destination, const BlitArea& area, int key = kNoColorKey) const;
    /// Blends by an alpha plane in use.
    bool copyTo24(FCVSurface24& destination, const BlitArea& area, int key = kNoColorKey) const;
    /// As `copyTo24`, but a 32-bit surface's pixels are copied as they are.
    bool copyRectTo24(FCVSurface24& destination, const BlitArea& area, int key = kNoColorKey) const;
    /// The key applies to an 8-bit destination only.
    void copyToLayer(UxLayerSurface& destination, const BlitArea& area, int key = kNoColorKey) const;

    bool blendBlt(FCVSurface24& destination, const BlitArea& area, int level, int key = kNoColorKey) const;
    bool maskBlendBlt(FCVSurface24& destination, const FCVSurface& mask, const BlitArea& area, int level,
                      int key = kNoColorKey) const;
    /// A 32-bit surface uses neither mask.
    bool dualMaskBlendBlt(FCVSurface24& destination, const FCVSurface& holdMask, const FCVSurface* mask,
                          const BlitArea& area, int level) const;

    void stretchTo8(FCVSurface& destination, const StretchArea& area, unsigned flags) const;
    void stretchTo24(FCVSurface24& destination, const StretchArea& area, unsigned flags) const;
    void stretchTo(UxLayerSurface& destination, const StretchArea& area, unsigned flags) const;
    /// Smooth between 32-bit surfaces only; the alpha plane then moves only into one that is in use already.
    void smoothStretchTo(FCVSurface24& destination, const FCRect& destinationRect, const FCRect& sourceRect,
                         unsigned flags) const;
    void smoothStretchTo(UxLayerSurface& destination, const FCRect& destinationRect, const FCRect& sourceRect,
                         unsigned flags) const;

private:
    /// Makes sure that a surface of this kind is held, keeping one that is.
    void hold(Kind wanted);

    // At most one is set.
    std::unique_ptr<UxLayerVSurface8> indexed_;
    std::unique_ptr<UxLayerVSurface24> trueColor_;
};

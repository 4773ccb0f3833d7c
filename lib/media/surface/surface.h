// The off-screen 8-bit picture.
#pragma once

#include <array>

#include "lib/media/surface/dib_surface.h"

struct IndexedBlend;

constexpr RGBQUAD paletteEntryOf(COLORREF color) {
    return {GetBValue(color), GetGValue(color), GetRValue(color), 0};
}

/// Palette indices, 256 colours, and optionally an alpha plane: another FCVSurface, of levels (0 to 16) or of 256
/// values. The transfers that return `bool` say whether clipping left anything.
class FCVSurface : public DibSurface {
public:
    static constexpr int kNoFill = -1;

    /// 16 x 16 pixels.
    FCVSurface();
    explicit FCVSurface(NoPicture);
    FCVSurface(int cx, int cy, int fillIndex = kNoFill);
    /// From a file, or from the program's resource of a MAKEINTRESOURCE id.
    explicit FCVSurface(const char* nameOrId, int key = 0);
    FCVSurface(const FCVSurface& source);
    FCVSurface& operator=(const FCVSurface& source);

    using DibSurface::create;
    /// With a grey palette. A fill outside 0 to 255 leaves the pixels 0.
    void create(int cx, int cy, int fillIndex = kNoFill);
    /// Also resets the level and the additive and 256-value switches.
    void release() override;
    /// Takes the pixels, palette and switches, and an alpha plane in use.
    void assign(const FCVSurface& source);

    /// A zup picture's mask becomes the alpha plane; true colours become grey. False when the surface shows a
    /// placeholder instead, or kept its picture. A file that cannot be opened is reported, and throws.
    bool loadFile(const char* path, int key = 0);
    bool load(const char* nameOrId, HMODULE module = nullptr, int key = 0);
    /// Takes the palette of an 8-bit DIB and copies its pixels to the top left.
    void paste(const FCDib& dib);

    using DibSurface::save;
    void save(FCFile& file) const override;
    void saveScrambled(const char* path, unsigned key) const;
    /// The high word of the key chooses: 0 rotates the rows, 1 permutes them, 2 does both. The low word is the seed.
    void scramble(unsigned key);

    ByteRows rows() { return rowsOf<std::uint8_t>(); }
    ConstByteRows rows() const { return rowsOf<const std::uint8_t>(); }
    /// 0 outside the picture.
    std::uint8_t getPixel(int x, int y) const;
    void fill(int index, const FCRect* rect = nullptr);
    /// Fills the area's destination where its source, which lies in `mask`, is not 0. The two are clipped apart.
    bool fillMasked(const FCVSurface& mask, const BlitArea& area, int index);

    // The palette. Unless said otherwise, a change reaches both the blends and GDI.

    /// 256 entries.
    const RGBQUAD* palette() const { return palette_.data(); }
    /// Takes entries from the same positions of `colors`.
    void setPalette(const RGBQUAD* colors, int start = 0, int count = kPaletteSize);
    void setPalette(const FCDib& dib);
    void setPaletteEntries(const RGBQUAD* colors, int destination, int source, int count);
    void copyPalette(const FCVSurface& source) { setPalette(source.palette()); }
    void copyPaletteFrom(const UxLayerSurface& source);
    void fadePalette(const RGBQUAD* from, const RGBQUAD* to, int step, int steps);
    /// Shows a step on the way to `colors` through GDI only; the palette itself changes with the last step.
    void transformPalette(const RGBQUAD* colors, int step, int steps, bool linear);
    /// Turns entries into shades of one colour, by their luminance.
    void monotone(int red, int green, int blue, int first = 0, int count = kPaletteSize);

    /// These three reach the blends only, until the next change that reaches GDI.
    void setPaletteEntry(int index, int red, int green, int blue);
    void setColorTableEntries(COLORREF color, int start, int count);
    /// A grey ramp, optionally with the system's twenty static colours at its ends.
    void setDefaultPalette(bool systemColors);

    // The alpha plane, and how the picture is drawn into 32 bits.

    /// A new plane of `fillLevel`. With a key, all other pixels become opaque, with soft edges (in levels).
    void createAlpha(int key, bool mode256, int fillLevel);
    /// Whether an alpha plane is in use; and whether it is one of 256 values, or of levels.
    bool isReady() const { return activeAlphaPlane() != nullptr; }
    bool hasAlphaModeFlag() const { return isReady() && alpha256_; }
    bool hasLevelAlpha() const { return isReady() && !alpha256_; }
    /// Relabels the plane without converting it.
    void setAlpha256(bool alpha256) { alpha256_ = alpha256; }
    /// Called on a plane: from levels to 256 values, and back.
    void expandAlphaLevels();
    void reduceAlphaLevels();

    /// How a blend reads the indices; not a blend level.
    DrawMode level() const { return level_; }
    void setLevel(DrawMode mode) { level_ = mode; }
    bool isAdditive() const { return additive_; }
    void setAdditive(bool additive) { additive_ = additive; }
    void setAddsUpsideDown(bool upsideDown) { addsUpsideDown_ = upsideDown; }

    // Copies.

    /// The indices as they are; neither palette nor alpha plane is touched.
    bool copyTo(FCVSurface& destination, BlitArea area, int key = kNoColorKey) const;
    /// Through the palette; blended by an alpha plane in use, which overrides the key.
    bool copyTo24(FCVSurface24& destination, BlitArea area, int key = kNoColorKey) const;
    bool copyToLayer(UxLayerSurface& destination, const BlitArea& area, int key = kNoColorKey) const;
    /// A factor above 1 enlarges by that much, one below -1 reduces.
    void zoomTo(FCVSurface& destination, const BlitArea& area, int zoomX, int zoomY) const;
    /// Covers `rect` (null: the whole destination).
    void tileTo(FCVSurface& destination, const FCRect* rect, bool withPalette) const;
    void tileToLayer(UxLayerSurface& destination, const FCRect* rect, bool withPalette) const;
    void stretchTo8(FCVSurface& destination, const StretchArea& area, unsigned flags) const override;
    void stretchTo24(FCVSurface24& destination, const StretchArea& area, unsigned flags) const override;

    /// Copies where the mask is not 0. The mask is read from its own top left, and source and destination are clipped
    /// apart: cutting one does not move the other.
    bool copyMaskedTo(FCVSurface& destination, const FCVSurface& mask, const BlitArea& area) const;
    bool copyMaskedTo24(FCVSurface24& destination, const FCVSurface& mask, const BlitArea& area) const;
    /// The same, with the alpha plane as the mask; nothing without one in use.
    void copyThroughAlphaTo(FCVSurface& destination, const BlitArea& area) const;
    void copyThroughAlphaTo24(FCVSurface24& destination, const BlitArea& area) const;
    void copyThroughAlphaToLayer(UxLayerSurface& destination, const BlitArea& area) const;

    /// Adds the alpha plane, switched on or not, to the destination's pixels, saturating.
    bool addAlphaTo(FCVSurface& destination, BlitArea area) const;
    /// From plane to plane, widening levels; only when both are in use.
    void copyAlphaTo24(FCVSurface24& destination, BlitArea area) const;

    // Blends, at a level from 0 to 16.

    bool blendRectTo24(FCVSurface24& destination, BlitArea area, int level) const;
    bool blendBlt(FCVSurface24& destination, BlitArea area, int level, int key = kNoColorKey) const;
    /// `mask` lies over the destination and scales each pixel's weight.
    bool maskBlendBlt(FCVSurface24& destination, const FCVSurface& mask, BlitArea area, int level,
                      int key = kNoColorKey) const;
    /// `holdMask` lies over this surface; where it is not 0 the level does not apply. `mask` may be null.
    bool dualMaskBlendBlt(FCVSurface24& destination, const FCVSurface& holdMask, const FCVSurface* mask, BlitArea area,
                          int level) const;
    /// The palette's colours for every pixel, whatever the alpha plane and the switches say.
    bool copyToWithoutAlpha(FCVSurface24& destination, BlitArea area) const;

private:
    using Palette = std::array<RGBQUAD, kPaletteSize>;

    const char* className() const override { return "FCVSurface"; }
    std::span<const RGBQUAD> colorTable() const override { return palette_; }
    void createDrawingPalette(FCPalette& palette) const override;
    bool convertFrom(const FCDib& dib) override;
    void createPlaceholder() override;
    void applyMonotone(int red, int green, int blue, int first, int count) override;

    void setStartPalette();
    void showPalette(const Palette& colors);
    void matchAlphaMode(bool alpha256);
    /// An index, or kNoColorKey.
    int resolveKey(int key) const;
    IndexedBlend blendOf(FCVSurface24& destination, const BlitArea& clipped) const;

    alignas(Pixel) Palette palette_{};
    DrawMode level_ = DrawMode::Normal;
    bool alpha256_ = false;
    bool additive_ = false;
    bool addsUpsideDown_ = false;
};

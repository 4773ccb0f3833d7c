// Draws a block of palette indices into 32-bit pixels: copied, keyed, blended, added or masked.
#pragma once

#include "lib/media/surface/pixel_rows.h"

/// One clipped block of an 8-bit picture, how the picture wants to be drawn, and where to. Masks have the block's size.
///
/// Each routine hands the block to a more special one where the picture's state asks for it. The order of those tests
/// differs between the routines, and games' pictures depend on it.
struct IndexedBlend {
    PixelRows destination;
    ConstByteRows indices;
    const Pixel* palette = nullptr;
    ConstByteRows alpha;    ///< none unless an alpha plane is in use
    bool alpha256 = false;  ///< the plane holds 0 to 255, not levels
    bool additive = false;
    bool addsUpsideDown = false;
    DrawMode drawMode = DrawMode::Normal;

    /// The palette entries as they are, whatever the picture's state.
    void copyColors() const;
    /// The colours where the mask is not 0, whatever the picture's state.
    void copyColorsMasked(ConstByteRows mask) const;

    /// At full strength. An alpha plane overrides the key, here and in all keyed routines.
    void convertTo24() const;
    void convertTo24Keyed(int key) const;

    /// At a level from 0 to 16.
    void levelBlendTo24(int level) const;
    void levelBlendTo24Keyed(int level, int key) const;

    /// A byte of `mask` scales the pixel's weight. `key` may be kNoColorKey.
    void maskedBlendTo24(ConstByteRows mask, int level, int key) const;
    /// Where `hold` is not 0, a pixel keeps its full alpha whatever the level.
    void holdBlendTo24(ConstByteRows hold, int level) const;
    void dualMaskBlendTo24(ConstByteRows mask, ConstByteRows hold, int level) const;

private:
    template <class Mix, class Weigh, class... Planes>
    void run(Weigh weigh, Planes... planes) const;

    bool drawByIndex(int level, int key) const;
    void glyphBlendTo24(int level, int key) const;
    void blendTo24(int level) const;
    void plainBlendTo24(int level, int key) const;
    void addTo24(int level) const;
    void alphaBlendTo24() const;
    void alphaLevelBlendTo24(int level) const;

    void maskedAddTo24(ConstByteRows mask, int level) const;
    void alphaMaskedBlendTo24(ConstByteRows mask, int level) const;
    void alpha256MaskedBlendTo24(ConstByteRows mask, int level) const;
    void alphaHoldBlendTo24(ConstByteRows hold, int level) const;
    void alpha256HoldBlendTo24(ConstByteRows hold, int level) const;
    void alphaDualMaskBlendTo24(ConstByteRows mask, ConstByteRows hold, int level) const;
    void alpha256DualMaskBlendTo24(ConstByteRows mask, ConstByteRows hold, int level) const;
};

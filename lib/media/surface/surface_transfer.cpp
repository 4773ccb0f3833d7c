// The copies, stretches and blends out of an 8-bit surface.
#include <optional>

#include "lib/media/surface/indexed_blend.h"
#include "lib/media/surface/layer_surface.h"
#include "lib/media/surface/row_operations.h"
#include "lib/media/surface/scaling.h"

namespace {

/// Clips the area's source and destination each on its own, and keeps the size that both and `limit` allow.
std::optional<BlitArea> clipApart(const BlitArea& area, const DibSurface& source, const DibSurface& destination,
                                  const DibSurface& limit) {
    // As the two rectangles are clipped separately, a cut on one side does not move the other.
    // With dx -10, sx 0 and width 50, the destination keeps 0 to 40 and the source still begins at
    // 0, so the result is 40 wide and starts with source column 0.
    FCRect from = FCRect::fromXYWH(area.sx, area.sy, area.width, area.height);
    FCRect to = FCRect::fromXYWH(area.dx, area.dy, area.width, area.height);
    if (!from.intersect(source.bounds()) || !to.intersect(destination.bounds()) || !limit.hasPicture())
        return std::nullopt;
    // `limit` restricts the size only and its position plays no part, because the callers that
    // pass a separate mask read it from its top left corner.
    const int width = std::min({from.width(), to.width(), limit.width()});
    const int height = std::min({from.height(), to.height(), limit.height()});
    return BlitArea{to.left, to.top, from.left, from.top, width, height};
}

}  // namespace

// Gathers what a blend into a 24-bit surface needs. `clipped` must already lie inside both
// surfaces, since it is applied to the rows here without another check.
IndexedBlend FCVSurface::blendOf(FCVSurface24& destination, const BlitArea& clipped) const {
    // Whoever holds the plane can resize it; one that no longer covers the picture is not used.
    const FCVSurface* plane = activeAlphaPlane();
    // The whole picture must be covered, not just the clipped area. Otherwise the blend gets empty
    // alpha rows.
    const bool covered = plane && plane->bounds().contains(bounds());
    return {
        .destination = clipped.inDestination(destination.rows()),
        .indices = clipped.inSource(rows()),
        .palette = reinterpret_cast<const Pixel*>(palette()),
        .alpha = covered ? clipped.inSource(plane->rows()) : ConstByteRows{},
        .alpha256 = alpha256_,
        .additive = additive_,
        .addsUpsideDown = addsUpsideDown_,
        .drawMode = level_,
    };
}

// Copies the palette indexes as they are, so the colours that appear are those of the
// destination's palette. Returns false when clipping leaves nothing.
bool FCVSurface::copyTo(FCVSurface& destination, BlitArea area, int key) const {
    if (!area.clip(rows(), destination.rows()))
        return false;
    if (key == kNoColorKey)
        copyPixels(area.inDestination(destination.rows()), area.inSource(rows()));
    else
        copyPixelsKeyed(area.inDestination(destination.rows()), area.inSource(rows()),
                        static_cast<std::uint8_t>(resolveKey(key)));
    return true;
}

bool FCVSurface::copyTo24(FCVSurface24& destination, BlitArea area, int key) const {
    if (!area.clip(rows(), destination.rows()))
        return false;
    if (key == kNoColorKey)
        blendOf(destination, area).convertTo24();
    else
        blendOf(destination, area).convertTo24Keyed(resolveKey(key));
    return true;
}

bool FCVSurface::copyToWithoutAlpha(FCVSurface24& destination, BlitArea area) const {
    if (!area.clip(rows(), destination.rows()))
        return false;
    blendOf(destination, area).copyColors();
    return true;
}

// The layer's 8-bit surface is tried first. A layer with neither kind of surface gives false.
bool FCVSurface::copyToLayer(UxLayerSurface& destination, const BlitArea& area, int key) const {
    if (FCVSurface* indexed = destination.surface8())
        return copyTo(*indexed, area, key);
    return destination.surface24() && copyTo24(*destination.surface24(), area, key);
}

void FCVSurface::zoomTo(FCVSurface& destination, const BlitArea& area, int zoomX, int zoomY) const {
    // Factors of -1, 0 and 1 all count as unscaled, but only when both are. A single larger factor
    // sends both to zoomPixels(), with the area not yet clipped.
    if (std::abs(zoomX) <= 1 && std::abs(zoomY) <= 1)
        copyTo(destination, area);
    else
        zoomPixels(destination.rows(), rows(), area, zoomX, zoomY);
}

void FCVSurface::tileTo(FCVSurface& destination, const FCRect* rect, bool withPalette) const {
    if (withPalette)
        destination.copyPalette(*this);
    // Tiles may reach over the edge of the destination; copyTo() clips each one and its result is
    // not needed.
    forEachTile(rect ? *rect : destination.bounds(), [&](const BlitArea& tile) { copyTo(destination, tile); });
}

void FCVSurface::tileToLayer(UxLayerSurface& destination, const FCRect* rect, bool withPalette) const {
    if (withPalette)
        destination.setPaletteFrom(*this);
    forEachTile(rect ? *rect : destination.bounds(), [&](const BlitArea& tile) { copyToLayer(destination, tile); });
}

// Pixels and alpha are chosen by separate flags, so either can be stretched without the other.
void FCVSurface::stretchTo8(FCVSurface& destination, const StretchArea& area, unsigned flags) const {
    if (flags & kStretchPixels) {
        if (area.isUnscaled())
            copyTo(destination, area.unscaled());
        else
            stretchThroughGdi(destination, area);
    }
    if ((flags & kStretchAlpha) && isReady()) {
        // Has to come before the stretch: the plane is dereferenced on the next line, and the
        // stretched values are only meaningful if both surfaces agree on whether alpha is held as
        // levels or as 0 to 255.
        destination.matchAlphaMode(alpha256_);
        stretchAlphaPlaneTo(*destination.alphaPlane(), area);
    }
}

void FCVSurface::stretchTo24(FCVSurface24& destination, const StretchArea& area, unsigned flags) const {
    if (flags & kStretchPixels) {
        if (area.isUnscaled())
            copyTo24(destination, area.unscaled());
        else
            stretchThroughGdi(destination, area);
    }
    // A plane of levels is passed on only if the caller allows it with kStretchLevelAlpha; one
    // with 0 to 255 needs kStretchAlpha alone.
    if (!(flags & kStretchAlpha) || !isReady() || !(alpha256_ || (flags & kStretchLevelAlpha)))
        return;
    // Creates the plane that the next line dereferences.
    destination.createAlpha();
    stretchAlphaPlaneTo(*destination.alphaPlane(), area);
    // The levels are expanded after the stretch, in the destination's plane, so this surface's
    // plane keeps its levels.
    if (!alpha256_)
        destination.alphaPlane()->expandAlphaLevels();
}

bool FCVSurface::copyMaskedTo(FCVSurface& destination, const FCVSurface& mask, const BlitArea& area) const {
    // The mask limits the size of the copy, while sx and sy apply to this surface only.
    const auto clipped = clipApart(area, *this, destination, mask);
    if (!clipped)
        return false;
    // The mask works as a switch: any value but 0 takes the source index and 0 keeps the old one.
    // Its rows are used from the top left corner, so its first pixel decides over the first pixel
    // copied.
    combinePixels(
        clipped->inDestination(destination.rows()),
        [](std::uint8_t old, std::uint8_t index, std::uint8_t gate) { return gate ? index : old; },
        clipped->inSource(rows()), mask.rows());
    return true;
}

bool FCVSurface::copyMaskedTo24(FCVSurface24& destination, const FCVSurface& mask, const BlitArea& area) const {
    const auto clipped = clipApart(area, *this, destination, mask);
    if (clipped)
        blendOf(destination, *clipped).copyColorsMasked(mask.rows());
    return clipped.has_value();
}

bool FCVSurface::fillMasked(const FCVSurface& mask, const BlitArea& area, int index) {
    // The mask stands in as the source as well as the limit, so here sx and sy pick the place in
    // the mask, unlike in copyMaskedTo().
    const auto clipped = clipApart(area, mask, *this, mask);
    if (clipped)
        fillPixelsMasked(clipped->inDestination(rows()), clipped->inSource(mask.rows()),
                         static_cast<std::uint8_t>(index));
    return clipped.has_value();
}

// Uses the alpha plane as a mask without any blending: a pixel with alpha 1 is copied just as
// fully as one with 255.
void FCVSurface::copyThroughAlphaTo(FCVSurface& destination, const BlitArea& area) const {
    if (isReady())
        copyMaskedTo(destination, *alphaPlane(), area);
}

void FCVSurface::copyThroughAlphaTo24(FCVSurface24& destination, const BlitArea& area) const {
    if (isReady())
        copyMaskedTo24(destination, *alphaPlane(), area);
}

void FCVSurface::copyThroughAlphaToLayer(UxLayerSurface& destination, const BlitArea& area) const {
    if (FCVSurface* indexed = destination.surface8())
        copyThroughAlphaTo(*indexed, area);
    else if (FCVSurface24* trueColor = destination.surface24())
        copyThroughAlphaTo24(*trueColor, area);
}

// Adds this surface's alpha to the pixels of `destination` itself, not to a plane that it holds.
// The destination is thus expected to contain alpha values.
bool FCVSurface::addAlphaTo(FCVSurface& destination, BlitArea area) const {
    if (!alphaPlane() || !area.clip(alphaPlane()->rows(), destination.rows()))
        return false;
    combinePixels(
        area.inDestination(destination.rows()), [](int old, int alpha) { return std::min(old + alpha, kOpaqueAlpha); },
        area.inSource(alphaPlane()->rows()));
    return true;
}

// Needs an active plane on both sides and creates none. Values that already run from 0 to 255 are
// copied, while levels are converted one by one, as the 24-bit side takes the wider range.
void FCVSurface::copyAlphaTo24(FCVSurface24& destination, BlitArea area) const {
    const FCVSurface* from = activeAlphaPlane();
    FCVSurface* to = destination.activeAlphaPlane();
    if (!from || !to)
        return;
    if (alpha256_)
        from->copyTo(*to, area);
    else if (area.clip(from->rows(), to->rows()))
        combinePixels(
            area.inDestination(to->rows()), [](std::uint8_t, std::uint8_t level) { return levelToAlpha255(level); },
            area.inSource(from->rows()));
}

bool FCVSurface::blendRectTo24(FCVSurface24& destination, BlitArea area, int level) const {
    if (!area.clip(rows(), destination.rows()))
        return false;
    blendOf(destination, area).levelBlendTo24(clampLevel(level));
    return true;
}

bool FCVSurface::blendBlt(FCVSurface24& destination, BlitArea area, int level, int key) const {
    // Handed on before any clipping, as blendRectTo24() clips the area itself.
    if (key == kNoColorKey)
        return blendRectTo24(destination, area, level);
    if (!area.clip(rows(), destination.rows()))
        return false;
    blendOf(destination, area).levelBlendTo24Keyed(clampLevel(level), resolveKey(key));
    return true;
}

bool FCVSurface::maskBlendBlt(FCVSurface24& destination, const FCVSurface& mask, BlitArea area, int level,
                              int key) const {
    // All three are clipped together because the mask is read at the destination's coordinates, dx
    // and dy, and not at those of the source.
    if (!area.clip(rows(), destination.rows(), mask.rows()))
        return false;
    blendOf(destination, area).maskedBlendTo24(area.inDestination(mask.rows()), clampLevel(level), resolveKey(key));
    return true;
}

bool FCVSurface::dualMaskBlendBlt(FCVSurface24& destination, const FCVSurface& holdMask, const FCVSurface* mask,
                                  BlitArea area, int level) const {
    // `holdMask` shares the source's coordinates and `mask` the destination's. Each clip can only
    // shrink the area, so what an earlier one ensured still holds after the next. With a source
    // 100 wide and a hold mask 80 wide, an area of 100 from column 0 comes down to 80.
    if (!area.clip(holdMask.rows(), destination.rows()) || !area.clip(rows(), destination.rows()))
        return false;
    if (mask && !area.clip(rows(), mask->rows()))
        return false;
    const IndexedBlend blend = blendOf(destination, area);
    const ConstByteRows hold = area.inSource(holdMask.rows());
    // The second mask is optional; without it the hold mask and the level alone steer the blend.
    if (mask)
        blend.dualMaskBlendTo24(area.inDestination(mask->rows()), hold, clampLevel(level));
    else
        blend.holdBlendTo24(hold, clampLevel(level));
    return true;
}

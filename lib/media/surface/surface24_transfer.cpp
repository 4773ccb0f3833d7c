// The copies, blends and stretches out of a 32-bit surface.
#include "lib/media/surface/layer_surface.h"
#include "lib/media/surface/row_operations.h"
#include "lib/media/surface/scaling.h"
#include "lib/media/surface/true_color_blend.h"

namespace {

/// Bounds the kernels and the buffer between the two passes.
constexpr int kMaxResampledSide = 8100;

bool canResample(const FCRect& rect) {
    return rect.width() <= kMaxResampledSide && rect.height() <= kMaxResampledSide;
}

/// Clips the area to the two surfaces and to the source's alpha plane, which its holder may have resized.
bool clipWithAlpha(BlitArea& area, const FCVSurface24& source, const FCVSurface24& destination) {
    // The second clip narrows what the first left, so the area fits both. A picture 100 wide with
    // a plane 60 wide gives at most 60 columns; without this step the blends would read beyond the
    // plane's rows.
    const FCVSurface* plane = source.activeAlphaPlane();
    return area.clip(source.rows(), destination.rows()) && (!plane || area.clip(plane->rows(), destination.rows()));
}

BlitArea wholeOf(const FCRect& destination) {
    // The source is taken from its top left corner at the rectangle's size, without scaling.
    return {destination.left, destination.top, 0, 0, destination.width(), destination.height()};
}

}  // namespace

bool FCVSurface24::copyTo(FCVSurface24& destination, const BlitArea& area) const {
    // At full level the alpha plane, if in use, is the one thing that weakens a pixel; copyRectTo
    // goes round the plane.
    return blendBlt(destination, area, kFullLevel);
}

bool FCVSurface24::copyRectTo(FCVSurface24& destination, BlitArea area) const {
    if (!area.clip(rows(), destination.rows()))
        return false;
    copyPixels(area.inDestination(destination.rows()), area.inSource(rows()));
    return true;
}

void FCVSurface24::copyToLayer(UxLayerSurface& destination, const BlitArea& area) const {
    // An 8-bit surface is tried first; a layer with neither kind is left as it is.
    if (FCVSurface* indexed = destination.surface8())
        bltTo(*indexed, area);
    else if (FCVSurface24* trueColor = destination.surface24())
        copyTo(*trueColor, area);
}

void FCVSurface24::copyTo24(FCVSurface24& destination, int x, int y, int cx, int cy) const {
    stretchTo24(destination, {x, y, cx, cy, 0, 0, width(), height()}, kStretchAll);
}

void FCVSurface24::tileTo(FCVSurface24& destination, const FCRect* rect) const {
    forEachTile(rect ? *rect : destination.bounds(), [&](const BlitArea& tile) { copyTo(destination, tile); });
}

bool FCVSurface24::blendBlt(FCVSurface24& destination, BlitArea area, int level) const {
    if (!clipWithAlpha(area, *this, destination))
        return false;
    const PixelRows to = area.inDestination(destination.rows());
    const ConstPixelRows from = area.inSource(rows());
    // The plane's bytes run from 0 to 255, so the level of 0 to 16 is brought to that range before
    // the two are combined. Without a plane the level is used directly.
    if (const FCVSurface* plane = activeAlphaPlane())
        alphaBlendPixels(to, from, area.inSource(plane->rows()), levelToAlpha255(clampLevel(level)));
    else
        levelBlendPixels(to, from, clampLevel(level));
    return true;
}

bool FCVSurface24::maskBlendBlt(FCVSurface24& destination, const FCVSurface& mask, BlitArea area, int level) const {
    // The mask is clipped and read at destination coordinates: a pixel bound for (30, 40) is
    // weighted by the mask's byte at (30, 40), wherever it came from in the source. Parts beyond
    // the mask's edge are not drawn.
    if (!clipWithAlpha(area, *this, destination) || !area.clip(rows(), mask.rows()))
        return false;
    const PixelRows to = area.inDestination(destination.rows());
    const ConstPixelRows from = area.inSource(rows());
    const ConstByteRows weights = area.inDestination(mask.rows());
    const int opacity = levelToAlpha255(clampLevel(level));
    if (const FCVSurface* plane = activeAlphaPlane())
        maskedAlphaBlendPixels(to, from, area.inSource(plane->rows()), weights, opacity);
    else
        alphaBlendPixels(to, from, weights, opacity);
    return true;
}

void FCVSurface24::stretchTo8(FCVSurface& destination, const StretchArea& area, unsigned flags) const {
    if (area.isEmpty())
        return;
    if (flags & kStretchPixels) {
        if (area.isUnscaled())
            bltTo(destination, area.unscaled());
        else
            stretchThroughGdi(destination, area);
    }
    if ((flags & kStretchAlpha) && alphaActive()) {
        // The levels arriving here use 256 values, so a plane that already exists is switched to
        // that scale before they are written.
        if (!destination.isReady())
            destination.createAlpha(kNoColorKey, true, 0);
        destination.setAlpha256(true);
        stretchAlphaPlaneTo(*destination.alphaPlane(), area);
    }
}

void FCVSurface24::stretchTo24(FCVSurface24& destination, const StretchArea& area, unsigned flags) const {
    if (area.isEmpty())
        return;
    if (flags & kStretchPixels) {
        if (area.isUnscaled())
            copyTo(destination, area.unscaled());
        else
            stretchNearest(destination.rows(), rows(), area);
    }
    if ((flags & kStretchAlpha) && alphaActive()) {
        // A plane of the right size survives this call, so levels outside the area stay; a new one
        // starts at 0 there.
        destination.createAlpha();
        stretchAlphaPlaneTo(*destination.alphaPlane(), area);
    }
}

void FCVSurface24::bilinearStretchTo(FCVSurface24& destination, const FCRect& sourceRect) const {
    // Equal sizes go through copyTo and so blend by the alpha plane; the stretch is handed pixels
    // alone and overwrites.
    if (sourceRect.isSameSize(destination.bounds()))
        copyTo(destination, stretchArea(destination.bounds(), sourceRect).unscaled());
    else
        stretchBilinear(destination.rows(), rowsIn<const Pixel>(&sourceRect));
}

void FCVSurface24::resampleTo(FCVSurface24& destination, const FCRect& destinationRect,
                              const FCRect& sourceRect) const {
    if (!sourceRect.intersects(bounds()) || !destinationRect.intersects(destination.bounds()))
        return;
    const StretchArea area = stretchArea(destinationRect, sourceRect);
    if (area.isUnscaled()) {
        copyTo(destination, area.unscaled());
    } else if (canResample(sourceRect) && canResample(destinationRect)) {
        resampleLanczos(destination.rows(), rows(), area);
    } else if (destinationRect == destination.bounds()) {
        bilinearStretchTo(destination, sourceRect);
    } else {
        // bilinearStretchTo fills a whole surface and takes no target rectangle, so the stretch
        // goes to a work surface of the rectangle's size, which is then copied into place. A
        // source 9000 wide, scaled into part of the destination, ends up here.
        FCVSurface24 stretched(area.dw, area.dh);
        bilinearStretchTo(stretched, sourceRect);
        stretched.copyTo(destination, wholeOf(destinationRect));
    }
}

void FCVSurface24::smoothStretchTo(FCVSurface24& destination, const FCRect& sourceRect) const {
    resampleTo(destination, destination.bounds(), sourceRect);
}

void FCVSurface24::stretchAlphaTo(FCVSurface24& destination, const FCRect& destinationRect,
                                  const FCRect& sourceRect) const {
    if (!alphaActive() || !destination.alphaActive())
        return;
    // The plane's bytes travel as the blue of two work surfaces.
    FCVSurface24 original(sourceRect.width(), sourceRect.height());
    const ByteRows from = alphaPlane()->rows();
    // Moves sourceRect to the origin of the work surface. Whatever part of it lies outside the
    // plane stays 0 there, as the surface starts black.
    BlitArea taken = stretchArea(original.bounds(), sourceRect).unscaled();
    if (!taken.clip(from, original.rows()))
        return;
    combinePixels(
        taken.inDestination(original.rows()), [](Pixel, std::uint8_t alpha) { return alpha; }, taken.inSource(from));

    FCVSurface24 stretched(destinationRect.width(), destinationRect.height());
    original.smoothStretchTo(stretched);
    const ByteRows to = destination.alphaPlane()->rows();
    BlitArea given = wholeOf(destinationRect);
    // Storing a Pixel in a byte keeps its low eight bits, the blue: 0x000000C8 goes back into the
    // plane as 200.
    if (given.clip(stretched.rows(), to))
        combinePixels(
            given.inDestination(to), [](std::uint8_t, Pixel pixel) { return pixel; }, given.inSource(stretched.rows()));
}

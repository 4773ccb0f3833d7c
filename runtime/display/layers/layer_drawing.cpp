// How a layer draws its part of a dirty rectangle.
#include <algorithm>

#include "runtime/display/layers/layer.h"

namespace {

// The C++ remainder takes the sign of the dividend, so a negative one is lifted by a period: with
// a period of 100, -30 gives 70 and 230 gives 30.
int wrapInto(int value, int period) {
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

}  // namespace

bool FCLayerSurface::draw(FCVSurface24& screen, const FCRect& dirty) {
    // At level 0 a mask or an overlay still lets the layer through, since an overlay can carry its
    // own level.
    if (!shown || (opacity <= 0 && !mask && overlays.isEmpty()))
        return false;
    FCRect area = screen.bounds();
    if (!area.intersect(dirty))
        return false;
    if (wraps())
        return area.intersect(position) && drawWrapped(screen, area);
    return area.intersect(getRect(kDrawnRects)) && drawContent(screen, area);
}

bool FCLayerSurface::drawWrapped(FCVSurface24& screen, FCRect area) {
    if (opacity <= 0 && !mask)
        return false;
    bool drew = false;
    // Each step ends at a tile's edge or the area's: with a wrap height of 100, a first top of 70
    // and 250 rows to fill, the heights are 30, 100, 100 and 20.
    for (int y = area.top, height = 0; y < area.bottom; y += height) {
        const int top = wrapInto(y + source.top - position.top, wrapHeight);
        height = std::min(wrapHeight - top, area.bottom - y);
        for (int x = area.left, width = 0; x < area.right; x += width) {
            const int left = wrapInto(x + source.left - position.left, wrapWidth);
            width = std::min(wrapWidth - left, area.right - x);
            // left and top count within the wrap period, of which surfaceRect is the part that has
            // pixels. A piece that misses it is skipped, overlays included.
            if (FCRect::fromXYWH(left, top, width, height).intersects(surfaceRect))
                drew |= drawPiece(screen, FCRect::fromXYWH(x, y, width, height),
                                  {x, y, left - surfaceRect.left, top - surfaceRect.top, width, height});
        }
    }
    return drew;
}

bool FCLayerSurface::drawContent(FCVSurface24& screen, const FCRect& clip) {
    refreshFromSecondary();
    FCRect picture = position;
    if (!secondary) {
        picture = surfaceRect;
        sourceToScreen(picture);
    }
    // Overlays and sprites may reach beyond the position; the picture never does.
    FCRect part = clip;
    part.intersect(position);
    part.intersect(picture);
    const bool drew =
        drawPiece(screen, clip,
                  {part.left, part.top, part.left - picture.left, part.top - picture.top, part.width(), part.height()});
    // The sprites come first in the expression, because a picture that drew would otherwise
    // short-circuit them away.
    return drawSprites(screen, clip) || drew;
}

bool FCLayerSurface::drawPiece(FCVSurface24& screen, const FCRect& clip, const BlitArea& part) {
    bool drew = overlays.drawBelow(screen, position.topLeft(), opacity, clip);
    // The picture's part may be empty while the overlays still have the whole clip to draw in.
    if (part.width > 0 && part.height > 0)
        drew |= drawPicture(screen, part);
    drew |= overlays.drawAbove(screen, position.topLeft(), opacity, clip);
    return drew;
}

bool FCLayerSurface::drawPicture(FCVSurface24& screen, const BlitArea& part) {
    const FCVSurface* const shared = groupMask();
    if (!shared) {
        lastSource = source;
        lastPosition = position;
    }
    // The colour key plays no part with the layer's own mask; the shared mask may be null here.
    if (mask)
        return surface.dualMaskBlendBlt(screen, *mask, shared, part, opacity);
    if (shared)
        return surface.maskBlendBlt(screen, *shared, part, opacity, colourKey);
    return surface.blendBlt(screen, part, opacity, colourKey);
}

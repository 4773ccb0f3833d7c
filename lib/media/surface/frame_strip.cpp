/*
 * Cuts one loaded picture into equal frames and draws a chosen one onto an 8-bit or 24-bit
 * surface. load makes the rectangles and splitFrames gives them their places, so both have to run
 * before anything is drawn. drawFrame copies or blends straight from the strip when the sizes
 * agree and goes through a temporary stretched surface when they do not; both ways finish in
 * carryAlpha. While it draws, drawFrame may change the strip's additive and alpha state, so
 * threads cannot share a strip without a lock.
 */
#include "lib/media/surface/frame_strip.h"

namespace {

// Takes no level, so a frame drawn faintly still carries its full alpha. The planes' switches do
// not matter either.
void carryAlpha(unsigned flags, const DibSurface& source, FCVSurface24& destination, const BlitArea& area) {
    FCVSurface* plane = destination.alphaPlane();
    if (!(flags & UxAnimationSurface::kCarryAlpha) || !source.alphaPlane() || !plane)
        return;
    BlitArea part = area;
    const ConstByteRows sourceRows = source.alphaPlane()->rows();
    if (!part.clip(sourceRows, plane->rows()))
        return;
    // A source that is not 8-bit, such as the stretched copy from drawScaled, has its plane read
    // as 0 to 255.
    const auto* indexed = dynamic_cast<const FCVSurface*>(&source);
    const bool inLevels = indexed && indexed->hasLevelAlpha();
    const ConstByteRows from = part.inSource(sourceRows);
    const ByteRows to = part.inDestination(plane->rows());
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const int below = flags & UxAnimationSurface::kCopyAlpha ? 0 : to[y][x];
            const int alpha = inLevels ? levelToAlpha255(from[y][x]) : from[y][x];
            // Without the cap a sum such as 200 + 100 would wrap to 44 in a byte.
            to[y][x] = static_cast<std::uint8_t>(std::min(below + alpha, kOpaqueAlpha));
        }
    }
}

}  // namespace

bool UxAnimationSurface::load(const char* path, int count, UxLayerSurface::Kind kind, int key) {
    // An unchanged count keeps the old rectangles, so a new picture of another size needs
    // splitFrames again.
    if (count <= 0 || needsFrames(count))
        release();
    if (count <= 0)
        return false;
    frames.resize(count);
    return surface.load(kind, path, 0, key);
}

void UxAnimationSurface::splitFrames() {
    if (!surface.surface())
        return;
    for (int i = 0; i < frameCount(); ++i) {
        // Rounds down: 100 columns in 3 frames give a width of 33 at 0, 33 and 66, and column 99
        // is left over. Inside the loop the divisor cannot be 0.
        const int width = surface.width() / frameCount();
        frames[i].setXYWH(i * width, 0, width, surface.height());
    }
}

void UxAnimationSurface::release() {
    frames.clear();
    surface.release();
}

BlitArea UxAnimationSurface::wholeFrameAt(int index, int x, int y) const {
    const FCRect& frame = frames[index];
    return {x, y, frame.left, frame.top, frame.width(), frame.height()};
}

void UxAnimationSurface::drawFrameTo8(FCVSurface& destination, int index, int x, int y, bool takePalette,
                                      int key) const {
    if (!canDraw(index))
        return;
    const BlitArea area = wholeFrameAt(index, x, y);
    surface.copyTo8(destination, area, key);
    if (surface.hasAlpha()) {
        if (!destination.activeAlphaPlane())
            destination.createAlpha(kNoColorKey, surface.hasAlpha256(), 0);
        surface.alphaPlane()->copyTo(*destination.alphaPlane(), area);
    }
    if (takePalette)
        destination.copyPaletteFrom(surface);
}

void UxAnimationSurface::drawFrameTo24(FCVSurface24& destination, int index, int x, int y) const {
    if (!canDraw(index))
        return;
    const BlitArea area = wholeFrameAt(index, x, y);
    surface.copyTo24(destination, area);
    if (!surface.hasAlpha())
        return;
    if (!destination.alphaActive())
        destination.createAlpha();
    surface.alphaPlane()->copyTo(*destination.alphaPlane(), area);
}

void UxAnimationSurface::drawFrame(unsigned flags, FCVSurface24& destination, int index, int level, BlitArea area) {
    if (!canDraw(index) || level <= 0)
        return;
    const FCRect& frame = frames[index];
    area.sx += frame.left;
    area.sy += frame.top;
    if (area.width <= 0)
        area.width = frame.width();
    if (area.height <= 0)
        area.height = frame.height();

    FCVSurface* indexed = surface.surface8();
    // Lent only to a strip that is not additive already, so that the reset below does not take the
    // state from one that is.
    const bool lendAdditive = (flags & kAdditive) && indexed && !indexed->isAdditive();
    if (lendAdditive)
        indexed->setAdditive(true);
    // Compared after the defaults are filled in: for a 40 x 30 frame, an area of 40 x 0 is drawn
    // unscaled, while 20 x 30 stretches the whole frame and ignores the source offset.
    if (frame.size() == FCSize{area.width, area.height})
        drawUnscaled(flags, destination, level, area);
    else if (!frame.isEmpty())
        drawScaled(flags, destination, index, level, area);
    if (lendAdditive)
        indexed->setAdditive(false);
}

// The part has to lie inside the frame. Nothing here cuts it to the frame, so a wider one would
// show columns of the next.
void UxAnimationSurface::drawFramePart(FCVSurface24& destination, int index, int level, BlitArea area) {
    if (!canDraw(index) || level <= 0)
        return;
    area.sx += frames[index].left;
    area.sy += frames[index].top;
    drawUnscaled(0, destination, level, area);
}

void UxAnimationSurface::drawUnscaled(unsigned flags, FCVSurface24& destination, int level, const BlitArea& area) {
    const bool suspend = (flags & kIgnoreAlpha) && surface.hasAlpha();
    if (suspend)
        surface.suspendAlpha();
    if (level >= kFullLevel)
        surface.copyTo24(destination, area);
    else
        surface.blendBlt(destination, area, level);
    // Resumed before carryAlpha, which still reads the strip's plane when the drawing ignored it.
    if (suspend)
        surface.resumeAlpha();
    carryAlpha(flags, *surface.surface(), destination, area);
}

void UxAnimationSurface::drawScaled(unsigned flags, FCVSurface24& destination, int index, int level,
                                    const BlitArea& area) const {
    FCVSurface24 stretched(area.width, area.height);
    if (surface.hasAlpha())
        stretched.createAlpha();
    surface.smoothStretchTo(stretched, stretched.bounds(), frames[index], kStretchAll | kStretchLevelAlpha);
    // Switching the plane off affects the blending only, as carryAlpha reads it regardless.
    stretched.setAlphaEnabled(!(flags & kIgnoreAlpha));
    const BlitArea whole{area.dx, area.dy, 0, 0, area.width, area.height};
    stretched.blendBlt(destination, whole, clampLevel(level));
    carryAlpha(flags, stretched, destination, whole);
}

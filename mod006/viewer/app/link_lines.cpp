/*
 * Draws straight lines in a palette index on an 8-bit surface, using whole-number steps only. The
 * batch call wipes the surface to index 0 first, the single call draws over what is there.
 */
#include "mod006/viewer/app/link_lines.h"

#include <cstdlib>

#include "lib/media/surface/surface.h"

namespace {

void setPixel(FCVSurface& surface, int x, int y, int index) {
    // Pixels off the surface are skipped one by one, so a line may begin or end outside it.
    if (x >= 0 && y >= 0 && x < surface.width() && y < surface.height())
        *surface.pixelAddress(x, y) = static_cast<std::uint8_t>(index);
}

void drawLine(FCVSurface& surface, FCPoint from, FCPoint to, int index) {
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    // From (0,0) to (4,2), dx is 4, dy is -2 and error starts at 2; the pixels are (0,0), (1,1),
    // (2,1), (3,2), (4,2).
    for (int error = dx + dy;;) {
        setPixel(surface, from.x, from.y, index);
        if (from.x == to.x && from.y == to.y)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            from.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            from.y += sy;
        }
    }
}

}  // namespace

void drawLinkLines(FCVSurface& surface, std::span<const LinkLine> lines) {
    surface.fill(0);
    for (const LinkLine& line : lines)
        drawLinkLine(surface, line);
}

void drawLinkLine(FCVSurface& surface, const LinkLine& line) {
    drawLine(surface, line.from, line.to, line.index);
}

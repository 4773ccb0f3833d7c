/*
 * Scales rectangles from the screen to the window edge by edge in whole numbers, so areas that
 * share an edge before still share it afterwards.
 */
#include "runtime/display/presentation/screen_scale.h"

#include <numeric>

namespace {

int scaleEdge(int edge, int screen, int window) {
    // With screen 4 and window 5, edge 3 gives 15 / 4 = 3, remainder 3, which rounds up to 4; edge
    // 2 leaves remainder 2, exactly half, and stays at 2.
    return window * edge / screen + (window * edge % screen > screen / 2);
}

void alignSpan(int& start, int& end, int screen, int window) {
    // Every `period` pixels an edge falls on a whole window pixel. For 640 to 800 the period is 4,
    // so a span from 5 to 9 becomes 4 to 12, which maps to 5 to 15.
    const int period = screen / std::gcd(screen, window);
    start -= start % period;
    end = (end + period - 1) / period * period;
}

}  // namespace

FCRect ScreenScale::toWindow(const FCRect& rect) const {
    return {scaleEdge(rect.left, screen.cx, window.cx), scaleEdge(rect.top, screen.cy, window.cy),
            scaleEdge(rect.right, screen.cx, window.cx), scaleEdge(rect.bottom, screen.cy, window.cy)};
}

FCRect ScreenScale::alignScaledRect(FCRect& source) const {
    // Clipping comes first, because alignSpan rounds correctly only for edges that are not
    // negative. The period divides the screen size, so widening cannot pass the far edge again.
    source.intersect(0, 0, screen.cx, screen.cy);
    alignSpan(source.left, source.right, screen.cx, window.cx);
    alignSpan(source.top, source.bottom, screen.cy, window.cy);
    return toWindow(source);
}

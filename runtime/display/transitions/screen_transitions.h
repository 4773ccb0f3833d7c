// Transitions that reveal an area of the screen which is composed already, by presenting it piece by piece.
#pragma once

#include "lib/core/ui/window.h"

/// The part of `rect` that a shape of this size covers when it grows from one of eight directions (anticlockwise from
/// the top-left corner), as a horizontal band (8), a vertical band (9) or a central box (10).
FCRect grownRect(const FCRect& rect, int direction, FCSize size);

/// Wipes and slides take this many steps.
constexpr int kGrowthSteps = 8;

class ScreenTransition {
public:
    /// A piece is presented by the window's `redraw`.
    ScreenTransition(FCVWin& window, const FCRect& rect) : window_(window), rect_(rect) {}

    /// Nothing for a number that is no screen effect. The right button can cut a dissolve short.
    void run(int effect);

private:
    enum class Lines { Rows, Columns };

    void wipe(int effect);
    void presentSides(FCSize size, bool topAndBottom, bool leftAndRight);
    /// Every second line, from `start` up to or down to, but without, `end`.
    void sweep(Lines lines, int start, int end, int sleepEvery);
    void sweepBeforeDissolve();
    /// With a limit, one cell more than that is shown. True when the dissolve is over.
    bool dissolveBlocks(int cellSize, int limit);
    void mosaicDissolve();
    void randomLines(Lines lines);
    void interlace(int effect);

    int count(Lines lines) const { return lines == Lines::Rows ? rect_.height() : rect_.width(); }
    void presentLine(Lines lines, int index);
    void present(FCRect piece);

    FCVWin& window_;
    FCRect rect_;
};

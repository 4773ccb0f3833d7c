/*
 * Reveals a rectangle by asking the window to redraw small pieces of it in a chosen order; no
 * pixels are changed here. The entry point picks a wipe, a dissolve, random lines or an interlace
 * from the number, and each of these runs to its end before returning. Every piece passes through
 * one function that clips it to the rectangle, so the others may overshoot the edges. The
 * dissolves alone look at the right mouse button.
 */
#include "runtime/display/transitions/screen_transitions.h"

#include <algorithm>

#include "lib/core/system/random.h"
#include "lib/core/system/services.h"
#include "lib/core/system/tick_timer.h"
#include "runtime/display/screen/effects.h"

namespace {

constexpr int kEffectWipeBox = 20;
constexpr int kEffectWipeTopAndBottom = 21;
constexpr int kEffectWipeLeftAndRight = 22;
constexpr int kEffectWipeAllSides = 23;

constexpr DWORD kWipeStepTime = 20;
constexpr DWORD kPauseAfterSweep = 50;
// With this value a sweep sleeps for a millisecond after its first line and then after every sixth
// one.
constexpr int kInterlaceSleepEvery = 6;
constexpr int kBlockSizes[] = {32, 16, 8, 4};

enum class Anchor { Start, Centre, End, Whole };

struct Growth {
    Anchor horizontal;
    Anchor vertical;
};

// The index is the direction given to grownRect, and presentSides names four of these places by
// number, so the order must stay.
constexpr Growth kGrowths[] = {
    {Anchor::Start, Anchor::Start},  {Anchor::Start, Anchor::Whole},   {Anchor::Start, Anchor::End},
    {Anchor::Whole, Anchor::End},    {Anchor::End, Anchor::End},       {Anchor::End, Anchor::Whole},
    {Anchor::End, Anchor::Start},    {Anchor::Whole, Anchor::Start},   {Anchor::Whole, Anchor::Centre},
    {Anchor::Centre, Anchor::Whole}, {Anchor::Centre, Anchor::Centre},
};

// From 0 to 100 with size 30, Start gives 0 to 30, Centre 35 to 65 and End 70 to 100. A size that
// fills the span leaves it whole.
void narrow(int& start, int& end, Anchor anchor, int size) {
    const int spare = end - start - size;
    if (anchor == Anchor::Whole || spare <= 0)
        return;
    start += anchor == Anchor::End ? spare : anchor == Anchor::Centre ? spare / 2 : 0;
    end = start + size;
}

bool rightButtonPressed() {
    // The high bit says that the button is down now, the low bit that it was pressed since the
    // last query, so a short click between two queries counts too.
    constexpr int kDownNowOrMeanwhile = 0x8001;
    return GetAsyncKeyState(VK_RBUTTON) & kDownNowOrMeanwhile;
}

}  // namespace

// The direction indexes the table unchecked and must be from 0 to 10.
FCRect grownRect(const FCRect& rect, int direction, FCSize size) {
    FCRect part = rect;
    narrow(part.left, part.right, kGrowths[direction].horizontal, size.cx);
    narrow(part.top, part.bottom, kGrowths[direction].vertical, size.cy);
    return part;
}

void ScreenTransition::run(int effect) {
    if (effect >= kEffectWipeFirst && effect <= kEffectWipeLast) {
        wipe(effect);
    } else if (effect == kEffectMosaic || effect == kEffectSweptMosaic) {
        if (effect == kEffectSweptMosaic)
            sweepBeforeDissolve();
        mosaicDissolve();
    } else if (effect >= kEffectBlocksFirst && effect <= kEffectBlocksLast) {
        const std::size_t variant = effect - kEffectBlocksFirst;
        // The second round of variants uses the same sizes after a sweep: variant 5 sweeps, then
        // takes 5 % 4 = 1, blocks of 16.
        if (variant >= std::size(kBlockSizes))
            sweepBeforeDissolve();
        dissolveBlocks(kBlockSizes[variant % std::size(kBlockSizes)], 0);
    } else if (effect == kEffectRandomRows || effect == kEffectRandomColumns) {
        randomLines(effect == kEffectRandomRows ? Lines::Rows : Lines::Columns);
    } else if (effect >= kEffectInterlaceRows && effect <= kEffectInterlaceBoth) {
        interlace(effect);
    }
}

void ScreenTransition::wipe(int effect) {
    // The extra pixels let these shapes fill the area sooner: a width of 80 grows by 12 a step and
    // is covered at the seventh.
    const int extra = effect == kEffectWipeBox || effect == kEffectWipeAllSides ? 2 : 0;
    const int dx = std::max(1, rect_.width() / kGrowthSteps + extra);
    const int dy = std::max(1, rect_.height() / kGrowthSteps + extra);
    FCTickTimer timer;
    for (int step = 1; step <= kGrowthSteps; ++step) {
        const FCSize size{step * dx, step * dy};
        if (step == kGrowthSteps)
            present(rect_);
        else if (effect <= kEffectWipeBox)
            present(grownRect(rect_, effect - kEffectWipeFirst, size));
        else
            presentSides({size.cx / 2, size.cy / 2}, effect != kEffectWipeLeftAndRight,
                         effect != kEffectWipeTopAndBottom);
        timer.waitInterval(kWipeStepTime);
    }
}

void ScreenTransition::presentSides(FCSize size, bool topAndBottom, bool leftAndRight) {
    // These are indices into kGrowths. The size is already halved by the caller, because opposite
    // sides meet in the middle.
    constexpr int kLeft = 1, kBottom = 3, kRight = 5, kTop = 7;
    for (const int side : {kTop, kLeft, kBottom, kRight})
        if (side == kTop || side == kBottom ? topAndBottom : leftAndRight)
            present(grownRect(rect_, side, size));
}

void ScreenTransition::sweep(Lines lines, int start, int end, int sleepEvery) {
    const int step = start < end ? 2 : -2;
    for (int line = start, done = 0; step > 0 ? line < end : line > end; line += step, ++done) {
        presentLine(lines, line);
        if (sleepEvery != 0 && done % sleepEvery == 0)
            ClockService::current().sleep(1);
    }
}

void ScreenTransition::sweepBeforeDissolve() {
    sweep(Lines::Columns, 0, rect_.width(), 0);
    sweep(Lines::Rows, 0, rect_.height(), 0);
    ClockService::current().sleep(kPauseAfterSweep);
}

bool ScreenTransition::dissolveBlocks(int cellSize, int limit) {
    // Rounded up, so a width of 100 with cells of 32 has 4 columns, the last one clipped when
    // presented.
    const int columns = (rect_.width() + cellSize - 1) / cellSize;
    const int rows = (rect_.height() + cellSize - 1) / cellSize;
    FCRandom random;
    random.makePermutation(columns * rows);
    int shown = 0;
    for (const int cell : random.permutation()) {
        // Cell 5 of 4 columns lies in column 1 of row 1.
        present(FCRect::fromXYWH(rect_.left + cell % columns * cellSize, rect_.top + cell / columns * cellSize,
                                 cellSize, cellSize));
        // A limited pass that ends without the button returns false, which sends mosaicDissolve on
        // to its next pass.
        if (++shown > limit && limit != 0)
            return rightButtonPressed();
        // The button is queried once for every row's worth of cells, not for each cell.
        if (shown % columns == 0 && rightButtonPressed())
            return true;
    }
    return limit == 0;
}

// For 640 by 480 the passes show 601 cells of 4, 601 of 8 and 301 of 16, then all 300 of 32. An
// area under 512 pixels gives a limit of 0, so the first pass shows everything and ends the
// dissolve.
void ScreenTransition::mosaicDissolve() {
    const int area = rect_.width() * rect_.height();
    const struct {
        int cellSize;
        int limit;
    } passes[] = {{4, area / 512}, {8, area / 512}, {16, area / 1024}, {32, 0}};
    for (const auto& pass : passes)
        if (dissolveBlocks(pass.cellSize, pass.limit))
            return;
}

void ScreenTransition::randomLines(Lines lines) {
    FCRandom random;
    random.makePermutation(count(lines));
    for (const int line : random.permutation())
        presentLine(lines, line);
}

void ScreenTransition::interlace(int effect) {
    if (effect != kEffectInterlaceRows)
        sweep(Lines::Columns, 0, rect_.width(), kInterlaceSleepEvery);
    if (effect != kEffectInterlaceColumns)
        sweep(Lines::Rows, 0, rect_.height(), kInterlaceSleepEvery);
    const Lines back = effect == kEffectInterlaceRows ? Lines::Rows : Lines::Columns;
    // The forward sweeps show even lines, and this one returns over the odd ones: a count of 7
    // starts at 5, a count of 8 at 7. A count below 2 gives -1, which becomes 0 and an empty
    // sweep.
    const int lastOdd = count(back) / 2 * 2 - 1;
    sweep(back, std::max(lastOdd, 0), 0, kInterlaceSleepEvery);
    present(rect_);
}

void ScreenTransition::presentLine(Lines lines, int index) {
    present(lines == Lines::Rows ? FCRect::fromXYWH(rect_.left, rect_.top + index, rect_.width(), 1)
                                 : FCRect::fromXYWH(rect_.left + index, rect_.top, 1, rect_.height()));
}

void ScreenTransition::present(FCRect piece) {
    if (!piece.intersect(rect_))
        return;
    const RECT edges = piece;
    window_.redraw(&edges);
}

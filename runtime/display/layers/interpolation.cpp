/*
 * Works out where a moving number or rectangle stands at a given time. Each `calc` picks a curve
 * with `resolve` and goes through `interpolate` to `step`, which measures an unsigned distance and
 * puts the sign back last. Results come from the two ends and not from the previous value, so
 * times may be skipped or repeated.
 */
#include "runtime/display/layers/interpolation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

/// For a `t` below `total`.
std::uint64_t distanceAt(Curve along, std::uint64_t distance, std::uint64_t t, std::uint64_t total) {
    // At 5 of 10, a distance of 100 gives 25 for Square, 70 for SquareRoot, 69 for Logarithm and
    // 50 otherwise.
    const double whole = static_cast<double>(distance);
    switch (along) {
        case Curve::Square:
            if (std::uint64_t product; !__builtin_mul_overflow(t * t, distance, &product))
                return product / (total * total);
            // Once the exact product no longer fits 64 bits.
            return static_cast<std::uint64_t>(whole * t / total * t / total);
        case Curve::SquareRoot: return static_cast<std::uint64_t>(std::sqrt(whole * whole * t / total));
        // The logarithm of 0 is minus infinity.
        case Curve::Logarithm: return t > 1 ? static_cast<std::uint64_t>(whole * std::log(t) / std::log(total)) : 0;
        default: return distance * t / total;
    }
}

FCRect rectAt(Curve along, const FCRect& from, const FCRect& to, unsigned t, unsigned total) {
    const auto edge = [&](int FCRect::*side) {
        return UxCalcData::interpolate(along, from.*side, to.*side, 0, total, t);
    };
    return {edge(&FCRect::left), edge(&FCRect::top), edge(&FCRect::right), edge(&FCRect::bottom)};
}

}  // namespace

int UxCalcData::step(Curve along, int delta, unsigned t, unsigned total) {
    // Also catches a `total` of 0, which the curves would divide by.
    if (delta == 0 || t >= total)
        return delta;
    // In 64 bits, since the smallest int has no positive counterpart.
    const std::uint64_t distance = std::abs(std::int64_t{delta});
    // Floating-point rounding must not carry the value past its end.
    const auto covered = static_cast<std::int64_t>(std::min(distanceAt(along, distance, t, total), distance));
    return static_cast<int>(delta < 0 ? -covered : covered);
}

int UxCalcData::interpolate(Curve along, int from, int to, unsigned t0, unsigned t1, unsigned t) {
    return from + step(along, to - from, t - t0, t1 - t0);
}

void UxIntData::set(int value) {
    current = from = to = value;
    duration = 0;
    curve = Curve::Linear;
}

void UxIntData::calc(unsigned t, Curve along) {
    if (from != to)
        current = interpolate(resolve(along), from, to, 0, duration, t);
}

void UxAreaData::set(FCPoint anchor, const FCRect& sourceRect, FCPoint topLeft, FCSize size) {
    point = anchor;
    source = sourceRect;
    destination.setXYWH(topLeft.x, topLeft.y, size.cx > 0 ? size.cx : source.width(),
                        size.cy > 0 ? size.cy : source.height());
    // With empty ends `calc` leaves both rectangles alone.
    sourceFrom = sourceTo = destinationFrom = destinationTo = {};
    previousDestination = lastSource = lastDestination = {};
    duration = 0;
    curve = Curve::Linear;
}

void UxAreaData::moveTo(int x, int y) {
    const int dx = x - destination.left;
    const int dy = y - destination.top;
    if (dx == 0 && dy == 0)
        return;
    movedFrom = destination;
    // Without its ends moved too, the next `calc` would put the destination back on its old path.
    for (FCRect* rect : {&destination, &destinationFrom, &destinationTo})
        rect->offset(dx, dy);
}

void UxAreaData::calc(unsigned t, Curve along) {
    if (!sourceFrom.isEmpty() && !sourceTo.isEmpty())
        source = rectAt(resolve(along), sourceFrom, sourceTo, t, duration);
    if (!destinationFrom.isEmpty() && !destinationTo.isEmpty()) {
        previousDestination = destination;
        destination = rectAt(resolve(along), destinationFrom, destinationTo, t, duration);
    }
}

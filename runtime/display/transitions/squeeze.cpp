/*
 * Draws a turned picture by moving whole lines towards its middle line, in proportion to the sine
 * of the angle. One helper works out which line goes where, and both functions copy by that list.
 */
#include "runtime/display/transitions/squeeze.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct LineMove {
    int from;
    int to;
};

/// Of the lines that land on one place, only the first is drawn.
std::vector<LineMove> squeezedLines(int count, int angle) {
    constexpr int kOne = 65536;
    // The sine is scaled to whole numbers. At a zero sine the picture is edge-on and no line is
    // drawn.
    const std::int64_t sine = std::lround(kOne * std::sin(angle % 360 * std::numbers::pi / 180));
    std::vector<LineMove> moves;
    for (int line = 0; sine != 0 && line < count; ++line) {
        const int place = count / 2 + static_cast<int>((line - count / 2) * sine / kOne);
        if (place < count && (moves.empty() || moves.back().to != place))
            moves.push_back({line, place});
    }
    return moves;
}

}  // namespace

void squeezeColumns(FCVSurface& target, const FCVSurface& picture, int angle, int key) {
    const ConstByteRows from = picture.rows();
    const ByteRows to = target.rows();
    std::vector<LineMove> moves = squeezedLines(from.width, angle);
    std::erase_if(moves, [&](const LineMove& move) { return move.to >= to.width; });
    for (int y = 0; y < std::min(from.height, to.height); ++y)
        for (const LineMove& move : moves)
            if (const std::uint8_t pixel = from[y][move.from]; pixel != key)
                to[y][move.to] = pixel;
}

void squeezeRows(FCVSurface& target, const FCVSurface& picture, int angle, int key) {
    for (const LineMove& move : squeezedLines(picture.height(), angle))
        picture.copyTo(target, {0, move.to, 0, move.from, picture.width(), 1}, key);
}

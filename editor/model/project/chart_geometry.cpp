/*
 * Works out where the chart's boxes and arrows appear and where aligned boxes go. The viewport
 * converts between chart units and window pixels and keeps the shown area within the extent. An
 * arrow is made in two steps: `linkEndpoints` picks the sides of the two boxes that it joins, and
 * `arrowhead` takes the corners of its head from a table with one entry per degree. Alignment is
 * the part that changes nodes, moving them within bounds measured beforehand.
 */
#include "editor/model/project/chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kFullTurn = 360;
constexpr int kQuarterTurn = 90;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr int kHeadLength = 8;
constexpr int kHeadHalfWidth = 4;
/// Keeps a diagonal arrow's tip clear of the arrows that leave the same side.
constexpr int kTipShift = 8;
constexpr int kSlopeUnit = 256;
constexpr int kLeastSpread = 3;

using HeadCorners = std::array<FCPoint, 2>;

HeadCorners headCorners(int degrees) {
    // Heads within a degree of up, down or left are drawn square to the axis.
    const int axis = (degrees + 1) / kQuarterTurn * kQuarterTurn;
    // Only the axes at 90, 180 and 270 count. Adding 1 above lets 89 reach axis 90, and 91 is the
    // last to keep it: 92 also gives axis 90 but fails the test.
    const bool square = degrees <= axis + 1 && axis % kFullTurn != 0;
    const double angle = (square ? axis : degrees) * kRadiansPerDegree;
    // A multiple of 90 degrees in radians is not exact, so sine and cosine can miss 0 or 1 by a
    // trace. Rounding removes that before the casts below, which cut towards zero and could turn
    // 7.99 into 7.
    const double sine = square ? std::round(std::sin(angle)) : std::sin(angle);
    const double cosine = square ? std::round(std::cos(angle)) : std::cos(angle);
    const auto corner = [&](int side) {
        return FCPoint(static_cast<int>(kHeadLength * sine + side * cosine),
                       static_cast<int>(kHeadLength * cosine - side * sine));
    };
    return {corner(kHeadHalfWidth), corner(-kHeadHalfWidth)};
}

const std::array<HeadCorners, kFullTurn>& headTable() {
    static const auto table = [] {
        std::array<HeadCorners, kFullTurn> entries;
        // The entries run backwards, index 0 holding 359 degrees and index 90 holding 269, to
        // match the angle that `arrowhead` computes with y growing downwards.
        for (int index = 0; index < kFullTurn; ++index)
            entries[index] = headCorners(kFullTurn - 1 - index);
        return entries;
    }();
    return table;
}

FCPoint centreOf(const FCRect& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

bool eitherWithin(int first, int second, int low, int high) {
    return (low <= first && first <= high) || (low <= second && second <= high);
}

void spread(NodeRefs& nodes, const FCRect& bounds, bool across, bool inLine) {
    if (std::ssize(nodes) < kLeastSpread)
        return;
    // A stable sort keeps nodes at the same position in their given order.
    std::ranges::stable_sort(nodes, {}, [&](const UxChartNode* n) { return across ? n->rect.left : n->rect.top; });
    const int room = across ? bounds.width() - UxChartNode::kWidth : bounds.height() - UxChartNode::kHeight;
    const int gaps = static_cast<int>(nodes.size()) - 1;
    for (int index = 0; index <= gaps; ++index) {
        UxChartNode& node = *nodes[index];
        const FCPoint line = inLine ? bounds.topLeft() : node.rect.topLeft();
        // Multiplying before dividing keeps rounding from adding up: four nodes with a room of 100
        // get 0, 33, 66 and 100, so the last one meets the far edge. The least count of three
        // makes `gaps` at least 2, never zero.
        const int offset = index * room / gaps;
        node.moveTo(across ? bounds.left + offset : line.x, across ? line.y : bounds.top + offset);
    }
}

}  // namespace

FCRect ChartViewport::rectToScreen(const FCRect& rect) const {
    const FCPoint corner = chartToScreen(rect.topLeft());
    // The size is converted by itself, not as the difference of two converted corners. At zoom 50
    // a width of 5 is always 2 pixels, while corners at 1 and 6 would give 0 and 3.
    return FCRect::fromXYWH(corner.x, corner.y, toPixels(rect.width()), toPixels(rect.height()));
}

void ChartViewport::resetView(FCSize client) {
    extent = visible = {0, 0, toUnits(client.cx), toUnits(client.cy)};
}

void ChartViewport::setVisible(FCRect area) {
    // The shift must come before the extent grows, or scrolling past the edge would enlarge the
    // extent each time. With an extent 1000 wide, an area 300 wide at 900 moves back to 700.
    area.moveInside({0, 0, extent.right, extent.bottom});
    extent.unite(area);
    visible = area;
}

void ChartViewport::fitVisibleToClient(FCSize client) {
    // Uses the current zoom, so a new zoom must be set before this call.
    setVisible(FCRect::fromXYWH(visible.left, visible.top, toUnits(client.cx), toUnits(client.cy)));
}

int ChartViewport::limitTop(int top) const {
    // The lower limit is applied last, so a visible area taller than the extent gives 0 instead of
    // a negative top.
    return std::max(0, std::min(top, extent.bottom - visible.height()));
}

FCRect ChartViewport::centredOn(const FCRect& rect) const {
    const int left = rect.left + rect.width() / 2 - visible.width() / 2;
    FCRect area = visible;
    area.moveTo(std::max(0, std::min(left, extent.right - visible.width())),
                limitTop(rect.top + rect.height() / 2 - visible.height() / 2));
    return area;
}

int zoomBand(int percent) {
    constexpr int kBandWidth = 25;
    // 1 to 25 give 0, 26 to 50 give 1, 51 to 75 give 2 and 76 to 100 give 3. Values outside 1 to
    // 100 are treated like 26 to 50.
    return percent <= 0 || percent > ChartViewport::kFullZoom ? 1 : (percent - 1) / kBandWidth;
}

Arrow linkEndpoints(const FCRect& source, const FCRect& target) {
    FCPoint from = centreOf(source);
    FCPoint to = centreOf(target);
    const bool rightwards = from.x < to.x;
    const bool downwards = from.y < to.y;
    // Equal centres count as vertical, which also keeps the division below from dividing by zero.
    bool vertical = from.x == to.x || eitherWithin(target.left, target.right, source.left, source.right);
    int shift = 0;
    if (!vertical && !eitherWithin(target.top, target.bottom, source.top, source.bottom)) {
        // Steeper than one half counts as vertical: 60 down over 100 across gives 153, above 128,
        // while 50 over 100 gives exactly 128 and stays horizontal. The 64-bit factor keeps the
        // product from overflowing.
        vertical = std::abs(std::int64_t{kSlopeUnit} * (from.y - to.y) / (from.x - to.x)) > kSlopeUnit / 2;
        shift = kTipShift;
    }
    if (vertical) {
        from.y = downwards ? source.bottom : source.top;
        // The tip moves towards the source's side, so a steep arrow going right and down ends 8
        // units left of the middle of the target's top edge. The starting point is not shifted.
        to = {to.x + (rightwards ? -shift : shift), downwards ? target.top : target.bottom};
    } else {
        from.x = rightwards ? source.right : source.left;
        to = {rightwards ? target.left : target.right, to.y + (downwards ? -shift : shift)};
    }
    return {from, to};
}

std::optional<std::array<POINT, 3>> arrowhead(const Arrow& arrow) {
    if (arrow.from == arrow.to)
        return std::nullopt;
    const FCPoint tip = arrow.to;
    const double direction = std::atan2(tip.y - arrow.from.y, tip.x - arrow.from.x) / kRadiansPerDegree;
    // The added turns make the sum positive, since a negative remainder would be no valid index.
    // An arrow to the right has direction 0, so 450 % 360 picks entry 90, whose corners lie at
    // (-8, 4) and (-8, -4) from the tip.
    const auto [first, second] = headTable()[static_cast<int>(direction + kFullTurn + kQuarterTurn) % kFullTurn];
    return std::array<POINT, 3>{{tip, {tip.x + first.x, tip.y + first.y}, {tip.x + second.x, tip.y + second.y}}};
}

FCRect boundsOf(const NodeRefs& nodes) {
    FCRect bounds;
    for (const UxChartNode* node : nodes)
        bounds.unite(node->rect);
    return bounds;
}

void alignNodes(NodeRefs nodes, Alignment alignment, bool inLine) {
    // Measured once before any move, so all nodes aim at the same edges. The list is a copy, which
    // lets `spread` sort it without disturbing the caller's order.
    const FCRect bounds = boundsOf(nodes);
    if (alignment == Alignment::SpreadAcross || alignment == Alignment::SpreadDown) {
        spread(nodes, bounds, alignment == Alignment::SpreadAcross, inLine);
        return;
    }
    for (UxChartNode* node : nodes) {
        switch (alignment) {
            case Alignment::Top: node->moveBy(0, bounds.top - node->rect.top); break;
            case Alignment::Bottom: node->moveBy(0, bounds.bottom - node->rect.bottom); break;
            case Alignment::Left: node->moveBy(bounds.left - node->rect.left, 0); break;
            default: node->moveBy(bounds.right - node->rect.right, 0); break;
        }
    }
}

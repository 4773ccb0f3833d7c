// Where the chart's boxes and arrows lie: the mapping to a window, arrow ends and heads, and alignment.
#pragma once

#include <array>
#include <optional>

#include "editor/model/project/chart_node.h"

/// The part of the chart that a window shows.
struct ChartViewport {
    static constexpr int kFullZoom = 100;

    int zoom = 50;   ///< per cent
    FCRect visible;  ///< in chart units, like the extent
    FCRect extent;   ///< the area that can be scrolled over

    int toUnits(int pixels) const { return pixels * kFullZoom / zoom; }
    int toPixels(int units) const { return static_cast<int>(std::int64_t{units} * zoom / kFullZoom); }
    FCPoint screenToChart(FCPoint p) const { return {toUnits(p.x) + visible.left, toUnits(p.y) + visible.top}; }
    FCPoint chartToScreen(FCPoint p) const { return {toPixels(p.x - visible.left), toPixels(p.y - visible.top)}; }
    /// Equal sizes stay equal, wherever the rectangle lies.
    FCRect rectToScreen(const FCRect& rect) const;

    /// Back to the origin, with nothing to scroll over.
    void resetView(FCSize client);
    /// Shifts the area into the extent, which grows where it is too small for it.
    void setVisible(FCRect area);
    void fitVisibleToClient(FCSize client);
    /// The nearest top edge that scrolling can reach.
    int limitTop(int top) const;
    /// The visible area with `rect` as near its middle as the extent allows.
    FCRect centredOn(const FCRect& rect) const;
};

/// 0 to 3, from the smallest marks to the largest.
int zoomBand(int percent);

struct Arrow {
    FCPoint from;
    FCPoint to;
};

Arrow linkEndpoints(const FCRect& source, const FCRect& target);
/// The tip and the two base corners; nothing for an arrow without a direction.
std::optional<std::array<POINT, 3>> arrowhead(const Arrow& arrow);

FCRect boundsOf(const NodeRefs& nodes);

enum class Alignment { Top, Bottom, Left, Right, SpreadAcross, SpreadDown };

/// Aligns within the nodes' common bounds. Spreading needs three nodes; `inLine` also puts them in one row or column.
void alignNodes(NodeRefs nodes, Alignment alignment, bool inLine);

// Draws one level of the chart: boxes with their marks, and arrows.
#pragma once

#include "editor/model/project/chart_geometry.h"

/// Draws on what is there, with the selected font. Nodes that none of the `releases` (bits) includes are grey.
void drawChildren(HDC dc, const UxChartNode& container, const ChartViewport& viewport, std::uint32_t releases);
/// In window pixels, with the selected pen and brush.
void drawArrow(HDC dc, const Arrow& arrow);

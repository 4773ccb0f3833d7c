// What the chart offers on a right click and does on a double click.
#pragma once

#include "editor/chart/chart_view.h"

/// For empty space and for the selection. `at` is in the view's pixels.
void runChartMenu(UxChartView& view, bool onSelection, FCPoint at);
void runChartNodeMenu(UxChartView& view, UxChartNode& node, FCPoint at);

/// Opens a scene or enters a group. `otherWay` opens a scene's other form, and any other node's linked file.
void openChartNode(ChartHost& host, UxChartNode& node, bool otherWay);

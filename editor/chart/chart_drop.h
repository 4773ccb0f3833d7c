// Files dropped on the chart: staging files, and lists of nodes or links.
#pragma once

#include "editor/chart/chart_host.h"

/// `level` is the container shown and `at` is in chart units. The report goes to the help pane.
void dropFilesOnChart(ChartHost& host, const UxChartNode& level, FCPoint at, const std::vector<FCString>& paths);

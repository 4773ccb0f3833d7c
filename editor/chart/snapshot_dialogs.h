// Taking a snapshot of all staging files, and collecting what differs from one.
#pragma once

#include "editor/chart/chart_host.h"
#include "editor/model/project/chart_node.h"

/// Returns the scenes that could not be copied, of which the author has been told.
NodeList takeSnapshot(ChartHost& host);
void compareSnapshots(ChartHost& host);

// Taking a snapshot of all staging files, and collecting what differs from one.
#pragma once

#include "editor/chart/chart_host.h"

void takeSnapshot(ChartHost& host);
void compareSnapshots(ChartHost& host);

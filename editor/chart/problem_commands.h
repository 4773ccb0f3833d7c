// The commands of the check menu.
#pragma once

#include "editor/chart/chart_host.h"

/// The dialog that runs any of the checks together.
void detectProblems(ChartHost& host);

void detectBranchErrors(ChartHost& host);
void detectMissingJumpTargets(ChartHost& host);
void detectNonstandardObjectIds(ChartHost& host);
void detectClipOutsideSource(ChartHost& host);
void detectAsyncAcrossBlocks(ChartHost& host);
void detectLayersAcrossBlocks(ChartHost& host);
void detectClippersAcrossScenes(ChartHost& host);

// The dialog in which the author chooses checks and scenes, and runs them.
#pragma once

#include "editor/chart/chart_host.h"
#include "editor/model/analysis/problem_detection.h"

/// Nothing when the dialog is left without a run.
std::optional<Problems> runProblemDialog(ChartHost& host);

// Choosing a scene by the start of its name.
#pragma once

#include <windows.h>

#include "editor/model/project/chart.h"

/// Null when the author chooses none.
UxChartNode* pickNodeFromList(HWND owner, const Project& project, const NodeList& nodes);
/// Among all scenes.
UxChartNode* pickNode(HWND owner, const Project& project);

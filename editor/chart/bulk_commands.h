// The commands that bring many scenes up to date at once.
#pragma once

#include "editor/chart/chart_host.h"

void rebuildAllSce(ChartHost& host);
void updateSce(ChartHost& host);
void updateProgressMarks(ChartHost& host);

/// Makes a scene from its scenario text, and leaves it open and unsaved.
void convertScenarioText(ChartHost& host, const UxChartNode& node);
void convertMissingStagingFiles(ChartHost& host);
void convertAllScenarioTexts(ChartHost& host);

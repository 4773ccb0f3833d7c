// The commands that bring many scenes up to date at once.
#pragma once

#include "editor/chart/chart_host.h"

void rebuildAllSce(ChartHost& host);
void updateSce(ChartHost& host);
void updateProgressMarks(ChartHost& host);

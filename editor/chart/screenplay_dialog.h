// The main menu's command that writes the screenplays.
#pragma once

#include "editor/chart/chart_host.h"

void outputScreenplays(ChartHost& host);

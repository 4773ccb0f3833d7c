// The main menu's commands that repair messages and list them in a file.
#pragma once

#include "editor/chart/chart_host.h"

void runRescue(ChartHost& host);
void openMessageOutputDialog(ChartHost& host);

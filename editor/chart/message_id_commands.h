// The main menu's commands that survey and number the messages.
#pragma once

#include "editor/chart/chart_host.h"

/// Forgets the last survey, makes a new one and shows it.
void refreshMessageIdUsage(ChartHost& host);
void showMessageIdUsage(ChartHost& host);
void openNumberingDialog(ChartHost& host);

// The commands of the search menu.
#pragma once

#include "editor/chart/chart_host.h"

void searchProject(ChartHost& host);
void pickAndOpenNode(ChartHost& host);

void findIsolatedNodes(ChartHost& host);
void findEndNodes(ChartHost& host);
void findNodesWithoutPln(ChartHost& host);
void findNodesNeedingPlnUpdate(ChartHost& host);
void findNodesWithoutSce(ChartHost& host);
void findNodesNeedingSceUpdate(ChartHost& host);
void showProgressNodeList(ChartHost& host, int progress);
// The owner carries only the box that says there are no recent nodes; the list itself goes to the
// host's result window, whatever the owner.
void showRecentNodes(ChartHost& host, HWND owner);

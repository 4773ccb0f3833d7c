// Creating, naming, linking, moving and deleting nodes, with the tree, the memo and the line editors kept in step.
#pragma once

#include "editor/chart/chart_host.h"

/// These two open the new node's settings, and delete it again when they are cancelled. Positions are in chart units.
/// The node lands on the level that the chart shows.
UxChartNode* createNodeAt(ChartHost& host, FCPoint position);
/// The node lands below the selected root or group, or beside the selected scene.
UxChartNode* createNewNode(ChartHost& host, FCPoint position);
/// When a scene has that name, a link to it is made, or without `asLink` nothing. Null also for a name that no file
/// can have.
UxChartNode* createNodeByName(ChartHost& host, const FCString& name, FCPoint position, bool asLink);

/// Repeats the settings dialog until the name is acceptable. A link stands for its target. `checkOldData` asks before
/// the node adopts a staging file that is lying about.
bool editNodeSettings(ChartHost& host, UxChartNode& node, bool checkOldData = false);

/// False, with the node still there, when a line editor on it or below it stays open.
bool deleteNode(ChartHost& host, UxChartNode& node);
/// Asks for the group. The nodes keep the links among them and lose all others.
void moveNodesToGroup(ChartHost& host, const NodeList& nodes);

/// False when the two are one node or linked already.
bool linkNodes(ChartHost& host, UxChartNode& source, UxChartNode& target);
void unlinkNode(ChartHost& host, UxChartNode& node, UxChartNode::LinkEnd ends);
/// Makes the scene changes of a scenario-link node lead to the named scene.
void retargetSceneChanges(ChartHost& host, UxChartNode& source, const FCString& targetName);

/// Brings the node (null: the root) into sight and makes it current.
void showNode(ChartHost& host, UxChartNode* node);

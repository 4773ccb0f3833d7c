// The settings of one node, and the release permissions of several.
#pragma once

#include "editor/widgets/editor_host.h"

/// True on OK, with the entries in the node and its name unchecked. `throughLink` locks the node's kind.
bool editProperties(EditorHost& host, UxChartNode& node, bool throughLink);
/// Changes the scenes among the nodes, in those releases in which they all agree.
bool editReleaseOfNodes(EditorHost& host, const NodeList& nodes);

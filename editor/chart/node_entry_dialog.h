// Lets the author pick one child of a node.
#pragma once

#include "editor/widgets/editor_host.h"

/// A null `node` is the root. Null when it has no children, or none was chosen.
UxChartNode* chooseNodeEntry(EditorHost& host, const UxChartNode* node = nullptr);

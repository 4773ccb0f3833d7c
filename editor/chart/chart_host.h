// What the chart and the project-wide operations ask of the main window.
#pragma once

#include "editor/widgets/editor_host.h"

class NodeTree;  // node_tree.h

class ChartHost : public EditorHost {
public:
    virtual NodeTree& nodeTree() = 0;
};

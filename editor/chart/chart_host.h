// What the chart and the project-wide operations ask of the main window.
#pragma once

#include "editor/widgets/editor_host.h"

class EditViews;          // edit_views.h
class ResultWindow;       // report_window.h
class NodeTree;           // node_tree.h
struct UxMessageIdUsage;  // message_id_usage.h

class ChartHost : public EditorHost {
public:
    virtual NodeTree& nodeTree() = 0;
    virtual EditViews& editViews() = 0;
    virtual ResultWindow& results() = 0;
    /// As last surveyed or numbered; edits do not reach it.
    virtual UxMessageIdUsage& messageIdUsage() = 0;
};

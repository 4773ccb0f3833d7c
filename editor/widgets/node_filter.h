// A name field over the list of the scenes whose names begin with what is typed in it.
#pragma once

#include "editor/model/project/chart.h"
#include "editor/widgets/report_list.h"
#include "lib/core/ui/dialog.h"

class NodeFilterField {
public:
    enum Item { Name = 1270, NameGroup = 1730, List = 1490 };

    /// `candidates` is asked at each change of the text.
    NodeFilterField(LayoutDialog& dialog, const Chart& chart, std::function<NodeList()> candidates)
        : dialog_(dialog), chart_(chart), candidates_(std::move(candidates)) {}

    Layout layout();
    // The dialog passes these on.
    void onInit();
    void onResized() { list_.fitLastColumn(); }
    void onNotify(const NMHDR& notification);

    void runNodeFilter();
    /// Null without a selected row, and when its node is gone.
    UxChartNode* selectedNode() const;

private:
    LayoutDialog& dialog_;
    const Chart& chart_;
    std::function<NodeList()> candidates_;
    NodeList shown_;
    ReportList list_;
};

/// The key of a list's LVN_KEYDOWN; 0 for any other notification.
int pressedKey(const NMHDR& notification);

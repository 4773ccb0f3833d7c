// The pane below the chart, in which the memo of one node is edited.
#pragma once

#include "editor/model/project/chart.h"
#include "lib/core/system/dll.h"

class MemoPane {
public:
    static constexpr int kControlId = 1;

    explicit MemoPane(Project& project) : project_(project) {}

    void create(HWND parent);
    HWND window() const { return window_; }

    /// Stores what was typed, then shows the memo of `entering`; null leaves the pane empty.
    void switchNodeMemo(const UxChartNode* entering);
    /// Puts what was typed into the node shown.
    void store();
    /// Shows the node's memo anew, after it was changed elsewhere.
    void reload();
    /// For the control's EN_CHANGE.
    void onChange();

private:
    void resetMemoFormat();

    Project& project_;
    FCDll library_;
    HWND window_ = nullptr;
    NodeSerial node_ = kNoNode;
    bool loading_ = false;
    bool edited_ = false;
};

// The project tree, which mirrors the chart's nodes, with the current node and its memo.
#pragma once

#include <unordered_map>

#include "editor/chart/memo_pane.h"
#include "editor/widgets/editor_host.h"
#include "lib/core/ui/tree_view.h"

/// What the tree tells the view that draws the chart. This class itself draws nothing.
class ChartPane {
public:
    virtual ~ChartPane() = default;

    virtual HWND paneWindow() const { return nullptr; }
    /// The chart is another now: nothing stays selected, and the root's level is shown.
    virtual void resetChart() {}
    /// Shows the children of `container`, with `shown` in sight unless it is null.
    virtual void showLevel(UxChartNode& /*container*/, const UxChartNode* /*shown*/) {}
    virtual void redrawNode(const UxChartNode&) {}
    virtual void redrawChart() {}
};

/// Nodes are added, renamed and removed through this class, so that tree and chart stay in step.
class NodeTree {
public:
    static constexpr int kControlId = 100;

    explicit NodeTree(EditorHost& host) : host_(host), memo_(host.project()) {}

    /// Creates the tree and the memo pane, which the parent places.
    void create(HWND parent);
    HWND window() const { return tree_.control; }
    MemoPane& memo() { return memo_; }
    ChartPane& chartPane() const { return *chartPane_; }
    void setChartPane(ChartPane& pane) { chartPane_ = &pane; }

    /// Shows the project's chart from the start, with the root as the current node. That is no change to the project.
    void rebuild();
    void refreshChart();
    /// For the tree's notifications.
    void onNotify(const NMHDR& header);

    /// Null while no tree item is selected.
    UxChartNode* currentNode() const;
    /// The node of the selected tree item, or null.
    UxChartNode* selectedNode();
    /// Takes screen coordinates; null beside the items.
    UxChartNode* nodeAt(POINT position) const;
    /// The middle of the selected item on the screen.
    POINT selectionPosition();
    /// Makes the node (null: the root) current, which also brings its level into the chart.
    void selectChartNode(UxChartNode* node);

    /// Null unless `parent` is a container. Without `flags` the kind follows from the depth.
    UxChartNode* addNodeItem(UxChartNode& parent, const FCString& name, FCPoint position,
                             std::optional<std::uint32_t> flags = {});
    /// Below the selected node, or else the root.
    UxChartNode* addNodeAtSelection(const FCString& name, FCPoint position, std::optional<std::uint32_t> flags = {});
    /// On the level that the chart shows: beside the selected node, or below it when it is the root.
    UxChartNode* createNodeAtSelection(const FCString& name, FCPoint position, std::optional<std::uint32_t> flags = {});
    /// Also for after the name was changed in the node itself.
    void renameNode(UxChartNode& node, const FCString& name);
    /// Deletes the node and all below it; the root only loses its children and links. Their line editors must be
    /// closed.
    void removeNode(UxChartNode& node);

private:
    Chart& chart() const { return host_.project().chart(); }
    HTREEITEM itemOf(const UxChartNode& node) const;
    UxChartNode* nodeOf(HTREEITEM item) const;
    void bind(const UxChartNode& node, HTREEITEM item);
    void insertItem(const UxChartNode& node);
    void makeCurrent(UxChartNode* node);
    void onSelectionChanged();

    EditorHost& host_;
    FCTreeViewControl tree_;
    MemoPane memo_;
    ChartPane noPane_;
    ChartPane* chartPane_ = &noPane_;
    std::unordered_map<NodeSerial, HTREEITEM> items_;
    NodeSerial current_ = kNoNode;
    bool deleting_ = false;  // the control then selects items that are about to go
};

/// What the status bar says of a node.
FCString nodeDescription(const UxChartNode& node);

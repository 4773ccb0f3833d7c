// The scenario chart as a whole: finding nodes, choosing sets of them, and working through a set.
#pragma once

#include <functional>

#include "editor/model/project/chart_node.h"
#include "editor/model/project/project.h"

class Progress;

class Chart {
public:
    /// A bare root.
    Chart();

    UxChartNode& root() const { return *root_; }
    /// Null once the node is gone, and for a node of another chart.
    UxChartNode* find(NodeSerial serial) const;
    /// Those of the listed nodes that are still there.
    NodeRefs find(const NodeList& serials) const;

    /// The first scene of that name; links are passed over.
    UxChartNode* findNodeByName(TextView name) const;
    /// The first other node of the same name that is no link: what a link stands for, or what a name clashes with.
    UxChartNode* resolveLinkNode(const UxChartNode& link) const;

private:
    std::unique_ptr<UxChartNode> root_;
};

/// The first of `nodes`, other than `node` itself, that has its name.
UxChartNode* findNamesakeNode(const UxChartNode& node, const NodeRefs& nodes, bool skipLinks);

/// Only `All` chooses links, and from `Files` on (`Isolated` aside) only scenes are chosen.
enum class NodeFilter {
    All = 0,
    NoIncoming = 1,
    NoOutgoing = 2,
    Files = 3,
    Isolated = 4,
    FirstProgress = 10,  ///< see progressFilter
    NoScenarioText = 30,
    NoStagingFile = 31,
    NoScenarioData = 32,
    StagingOutdated = 33,       ///< missing or older, while there is a scenario text
    ScenarioDataOutdated = 34,  ///< missing or older, while there is a staging file
};

/// The scenes in one progress state.
constexpr NodeFilter progressFilter(int progress) {
    return static_cast<NodeFilter>(static_cast<int>(NodeFilter::FirstProgress) + progress);
}

/// The chosen nodes below `parent` (null: the root), each before its own children.
NodeList collectNodes(const Project& project, NodeFilter filter, const UxChartNode* parent = nullptr);

enum class JobResult { Done, Cancelled };

/// Visits the listed nodes that still exist, in one cancellable stage of `progress` that shows each node's name.
JobResult forEachNode(const Chart& chart, const NodeList& nodes, Progress& progress, const char* title,
                      const std::function<void(UxChartNode&)>& visit, const char* firstText = "");

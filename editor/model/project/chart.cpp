/*
 * Owns the tree of chart nodes and finds nodes in it, by serial through an index that belongs to
 * the root, or by name through a walk of the tree. Sets of nodes are chosen by testing each node
 * against a filter, some of which look at files on disk. They are handed on as serials rather than
 * pointers, so a long job can look each node up again and pass over those that have gone.
 */
#include "editor/model/project/chart.h"

#include "lib/core/files/file.h"
#include "lib/core/system/progress.h"

namespace {

bool lacksFile(const ProjectPaths& paths, const UxChartNode& node, ScenarioFile type) {
    return !fileExists(paths.getScenarioFilePath(type, node.name).c_str());
}

bool needsUpdate(const ProjectPaths& paths, const UxChartNode& node, ScenarioFile made, ScenarioFile source) {
    // The name is tested first, so no path is built from one that cannot be a file name. The
    // comparison relies on the order of the `FileAge` values: the results that call for an update
    // must rank above `NeitherExists`.
    return isUsableFileName(node.name) &&
           compareFileTimes(paths.getScenarioFilePath(made, node.name).c_str(),
                            paths.getScenarioFilePath(source, node.name).c_str()) > FileAge::NeitherExists;
}

bool isSceneChosen(const ProjectPaths& paths, const UxChartNode& node, NodeFilter filter) {
    switch (filter) {
        case NodeFilter::Files: return true;
        case NodeFilter::NoScenarioText: return lacksFile(paths, node, ScenarioFile::Text);
        case NodeFilter::NoStagingFile: return lacksFile(paths, node, ScenarioFile::Staging);
        case NodeFilter::NoScenarioData: return lacksFile(paths, node, ScenarioFile::Data);
        case NodeFilter::StagingOutdated: return needsUpdate(paths, node, ScenarioFile::Staging, ScenarioFile::Text);
        case NodeFilter::ScenarioDataOutdated:
            return needsUpdate(paths, node, ScenarioFile::Data, ScenarioFile::Staging);
        // Progress states share the number range of the filters, from 10 upwards: state 2 is
        // filter 12. A state of 20 would become 30 and be taken for `NoScenarioText` above.
        default: return filter == progressFilter(node.progress());
    }
}

bool isChosen(const ProjectPaths& paths, const UxChartNode& node, NodeFilter filter) {
    // Links are settled first, so the connection filters below never choose one, even a link
    // without connections.
    if (node.has(UxChartNode::Link))
        return filter == NodeFilter::All;
    switch (filter) {
        case NodeFilter::All: return true;
        case NodeFilter::NoIncoming: return node.incoming().empty();
        case NodeFilter::NoOutgoing: return node.outgoing().empty();
        case NodeFilter::Isolated: return node.incoming().empty() && node.outgoing().empty();
        // The node's kind is tested before any file is looked for, so nodes that are not scenes
        // cost no disk access.
        default: return node.isFileNode() && isSceneChosen(paths, node, filter);
    }
}

}  // namespace

Chart::Chart() : root_(UxChartNode::create(std::make_shared<UxChartNode::Index>(), nullptr)) {
    root_->flags = UxChartNode::kRootFlags;
    root_->rect = FCRect::fromXYWH(0, 0, UxChartNode::kWidth, UxChartNode::kHeight);
    root_->name = "ROOT";
}

UxChartNode* Chart::find(NodeSerial serial) const {
    // Each chart makes its own index in the constructor, which is why a serial from another chart
    // is not found.
    const auto found = root_->index_->find(serial);
    return found != root_->index_->end() ? found->second : nullptr;
}

NodeRefs Chart::find(const NodeList& serials) const {
    NodeRefs nodes;
    for (const NodeSerial serial : serials) {
        // Missing nodes leave no gap, so the result can be shorter than the list and positions in
        // the two need not match.
        if (UxChartNode* node = find(serial))
            nodes.push_back(node);
    }
    return nodes;
}

UxChartNode* Chart::findNodeByName(TextView name) const {
    for (UxChartNode* node : root_->descendants()) {
        if (node->isFileNode() && node->name == name)
            return node;
    }
    return nullptr;
}

UxChartNode* Chart::resolveLinkNode(const UxChartNode& link) const {
    return findNamesakeNode(link, root_->descendants(), true);
}

UxChartNode* findNamesakeNode(const UxChartNode& node, const NodeRefs& nodes, bool skipLinks) {
    for (UxChartNode* other : nodes) {
        // The node itself is told apart by address, not by name, so it may be among `nodes`.
        if (other != &node && !(skipLinks && other->has(UxChartNode::Link)) && other->name == node.name)
            return other;
    }
    return nullptr;
}

NodeList collectNodes(const Project& project, NodeFilter filter, const UxChartNode* parent) {
    NodeRefs nodes = (parent ? *parent : project.chart().root()).descendants();
    std::erase_if(nodes, [&](const UxChartNode* node) { return !isChosen(project.paths(), *node, filter); });
    // Serials stay usable after a node is deleted, when the pointers gathered here would dangle.
    return serialsOf(nodes);
}

JobResult forEachNode(const Chart& chart, const NodeList& nodes, Progress& progress, const char* title,
                      const std::function<void(UxChartNode&)>& visit, const char* firstText) {
    const ProgressScope stage(
        progress, {.title = title, .text = firstText, .steps = static_cast<int>(nodes.size()), .cancellable = true});
    for (const NodeSerial serial : nodes) {
        if (const UxChartNode* node = chart.find(serial))
            progress.setText(node->name.c_str());
        // Looked up anew, since showing progress lets messages through.
        if (UxChartNode* node = chart.find(serial))
            visit(*node);
        // Stands outside the lookups, since the stage counts one step for each listed serial,
        // including those whose node is gone. A cancellation takes effect after the current visit
        // and undoes nothing; on the last node it gives `Cancelled` although every node had its
        // turn. An empty list gives `Done`.
        if (!progress.step())
            return JobResult::Cancelled;
    }
    return JobResult::Done;
}

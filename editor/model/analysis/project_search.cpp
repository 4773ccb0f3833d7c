/*
 * Searches the scenes of a project for matching lines, and converts between saved rows and editor
 * rows. searchNodes takes the lines of an open scene from the callback and otherwise walks the
 * staging file; both ways append to the same hits, which carry the node's serial.
 */
#include "editor/model/analysis/project_search.h"

#include "editor/model/scene/scene_files.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file.h"

std::optional<SearchHits> searchNodes(const Project& project, const LineSearch& search, Progress& progress,
                                      const OpenScenes& openScenes) {
    SearchHits hits;
    const auto searchNode = [&](const UxChartNode& node) {
        if (node.has(UxChartNode::Link) || !search.matchesNode(node.name))
            return;
        if (const LineList* lines = openScenes ? openScenes(node.serial()) : nullptr) {
            std::ranges::move(collectMatches(*lines, search, node.serial()), std::back_inserter(hits));
            return;
        }
        searchStagingFile(project, node, search, hits);
    };
    const NodeList nodes =
        collectNodes(project, search.has(LineSearch::kGroupNodes) ? NodeFilter::All : NodeFilter::Files);
    // A cancel drops the hits gathered so far.
    if (forEachNode(project.chart(), nodes, progress, "ノードの検索", searchNode, "ノードの検索中です") ==
        JobResult::Cancelled)
        return std::nullopt;
    return hits;
}

void searchStagingFile(const Project& project, const UxChartNode& node, const LineSearch& search, SearchHits& hits) {
    walkStagingFile(
        project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name).c_str(), kWalkAll,
        [&](const UxQuilletEditData& line, int row) { matchSearchLine(hits, line, search, node.serial(), row); });
}

SearchHits hitsOfNodes(const Chart& chart, const NodeList& nodes, int level, int category) {
    SearchHits hits;
    for (const UxChartNode* node : chart.find(nodes))
        addNodeHit(hits, *node, level, category);
    return hits;
}

int rowAfterOpening(const Project& project, const UxChartNode& node, int storedRow) {
    const Bytes stored =
        tryReadWholeFile(project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name)).value_or(Bytes());
    LineList above = parseStagingText(asText(stored)).lines;
    // A row outside the file, or one that is itself a system line, has no new place to compute and
    // comes back unchanged.
    if (storedRow < 0 || storedRow >= std::ssize(above) || above[storedRow].type == CMD_SYSTEM)
        return storedRow;
    // Just the lines above matter: they are cut out, their system lines renewed, and their new
    // number is the row. If renewal turns 2 system lines into 3, row 10 becomes 11.
    above.resize(storedRow);
    replaceSystemLines(above, sceneLinks(&node));
    return std::ssize(above);
}

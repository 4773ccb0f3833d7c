/*
 * Runs the selected checks over a project's scenes and gathers their hits in one list.
 * findProblems turns nodes with outdated data straight into hits, then has checkScene load each
 * scene in scope and run the methods of kChecks whose category bit is set.
 */
#include "editor/model/analysis/problem_detection.h"

#include "editor/model/analysis/project_search.h"
#include "editor/model/analysis/scene_checks.h"
#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/progress.h"

namespace {

// Hits of one scene are added in the order of these rows. Outdated data and missing staging files
// have no row, since findProblems and checkScene deal with them directly.
constexpr struct {
    ProblemCategory category;
    void (PlnUty::*run)();
} kChecks[] = {
    {kBranchProblem, &PlnUty::checkBranches},          {kObjectIdProblem, &PlnUty::checkObjectIds},
    {kSourceAreaProblem, &PlnUty::checkClipAreas},     {kAsyncProblem, &PlnUty::checkAsyncAcrossBlocks},
    {kLayerProblem, &PlnUty::checkLayersAcrossBlocks}, {kClipperProblem, &PlnUty::checkClippers},
    {kJumpTargetProblem, &PlnUty::checkJumpTargets},   {kSkipBlockProblem, &PlnUty::checkSkipBlocks},
    {kOtherProblem, &PlnUty::checkSavedProperties},
};

// The comparison serves both narrower scopes: Marked wants the bit set, Unmarked wants it clear.
bool isInScope(const UxChartNode& node, ProblemRun::Scope scope) {
    const bool marked = node.state & UxChartNode::kExcludedFromChecks;
    return scope == ProblemRun::Scope::All || marked == (scope == ProblemRun::Scope::Marked);
}

void checkScene(const Project& project, const UxChartNode& node, int categories, SearchHits& hits, CgSizes& cgSizes) {
    const FCString path = project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name);
    const std::optional<Bytes> stored = tryReadWholeFile(path);
    if (!stored) {
        // No check may pass a scene that is there but cannot be read.
        if ((categories & kNoStagingFileProblem) || isFile(path))
            addNodeHit(hits, node, kMustFix, kNoStagingFileProblem);
        return;
    }
    // The file is parsed once, and the same object then serves each selected check.
    PlnUty scene(project, node, parseStagingText(asText(*stored)).lines, hits, cgSizes);
    for (const auto& check : kChecks) {
        if (categories & check.category)
            (scene.*check.run)();
    }
}

}  // namespace

std::optional<Problems> findProblems(const Project& project, const ProblemRun& run, Progress& progress) {
    const NodeList outdated =
        run.categories & kOutdatedProblem ? collectNodes(project, NodeFilter::ScenarioDataOutdated) : NodeList();
    // The mask lets a run for outdated data alone go without opening any scene.
    const NodeList scenes = run.categories & ~kOutdatedProblem ? collectNodes(project, NodeFilter::Files) : NodeList();
    if (outdated.empty() && scenes.empty())
        return std::nullopt;

    Problems problems{hitsOfNodes(project.chart(), outdated, kMustFix, kOutdatedProblem)};
    // Shared by all scenes of the run, so a picture used in several is measured once.
    CgSizes cgSizes;
    const auto visit = [&](const UxChartNode& node) {
        if (!isInScope(node, run.scope))
            return;
        progress.setText((node.name + ".plnを処理しています").c_str());
        checkScene(project, node, run.categories, problems.hits, cgSizes);
    };
    problems.cancelled =
        forEachNode(project.chart(), scenes, progress, run.title, visit, run.text) == JobResult::Cancelled;
    return problems;
}

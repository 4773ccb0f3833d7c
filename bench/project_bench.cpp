// Passes over a whole project must cost about as much as compressing its text.
#include "bench/sample_project.h"
#include "editor/model/analysis/message_id_usage.h"
#include "editor/model/analysis/problem_detection.h"
#include "editor/model/analysis/project_search.h"
#include "editor/model/export/bulk_build.h"

int main(int argc, char** argv) {
    SampleProject sample;
    // 50 scenes against 500. The folder name contains the scene count, so both projects can exist
    // on disk at once.
    const SampleProject tenth(SampleProject::kScenes / 10);
    Project& project = sample.project;
    // The registered work holds references to these objects and runs only in runBenchmarks, so
    // they must live until main ends.
    Progress progress;
    LineSearch search;
    search.searchText = "あいう";

    sample.measureDeflate("deflate");
    measure("search", [&] { searchNodes(project, search, progress); });
    // ~0 sets every bit of the selection.
    measure("checks", [&] { findProblems(project, {~0}, progress); });
    measure("checks of a tenth", [&] { findProblems(tenth.project, {~0}, progress); });
    measure("rebuild", [&] { buildSceOfNodes(project, collectNodes(project, NodeFilter::Files)); });
    measure("survey", [&] { scanMessageIds(project, progress, ""); });
    expectRatio("survey", "deflate", 2);
    expectRatio("search", "deflate", 2);
    expectRatio("checks", "deflate", 5);
    // Ten times the scenes may take at most twelve times as long, which rules out quadratic
    // growth.
    expectRatio("checks", "checks of a tenth", 12);
    expectRatio("rebuild", "deflate", 10);
    return runBenchmarks(argc, argv);
}

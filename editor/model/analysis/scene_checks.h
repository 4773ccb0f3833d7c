// The checks that look at one scene's lines. `detectProblems` runs them over a project.
#pragma once

#include <map>

#include "editor/model/analysis/problem.h"
#include "editor/model/project/project.h"
#include "editor/model/scene/line_search.h"
#include "editor/model/scene/staging_file.h"

/// The sizes of the CGs that a run has looked at; nothing for one that cannot be read.
using CgSizes = std::map<int, std::optional<FCRect>>;

/// One scene, read once for all checks.
class PlnUty {
public:
    PlnUty(const Project& project, const UxChartNode& node, LineList lines, SearchHits& hits, CgSizes& cgSizes);

    void checkBranches();
    void checkJumpTargets();
    void checkSkipBlocks();
    void checkAsyncAcrossBlocks();
    void checkLayersAcrossBlocks();
    void checkClippers();
    void checkClipAreas();
    void checkObjectIds();
    void checkSavedProperties();

private:
    /// Visits the lines in force, and last a CMD_TERMINATE, reporting under this category meanwhile.
    void walk(ProblemCategory category, const std::function<void(const UxQuilletEditData&)>& rule);
    /// A hit on the line that is being visited.
    void report(const FCString& text, ProblemLevel level);
    std::optional<FCRect> cgSizeRect(int cg);
    void checkClipAreaLine(const UxQuilletEditData& line, FCRect& source);

    const Project& project_;
    const UxChartNode& node_;
    LineList lines_;
    SearchHits& hits_;
    CgSizes& cgSizes_;
    UxSCVSearch visited_;
};

inline bool endsScene(const UxQuilletEditData& line) {
    return line.type == CMD_CHANGESCENARIO || line.type == CMD_TERMINATE;
}

/// What a report of things left running adds, to tell a scene's end from a block.
inline const char* endSuffix(const UxQuilletEditData& line) {
    return line.type == CMD_CHANGESCENARIO ? " シーン終端" : line.type == CMD_TERMINATE ? " PLN終端" : "";
}

// Running checks over a project.
#pragma once

#include "editor/model/analysis/problem.h"
#include "editor/model/project/chart.h"
#include "editor/model/scene/line_search.h"

struct ProblemRun {
    /// Scenes with the exclusion mark are known to be right although the checks find fault with them.
    enum class Scope { Unmarked, Marked, All };

    int categories = 0;  ///< ProblemCategory bits
    Scope scope = Scope::All;
    const char* title = "エラーの検出";
    const char* text = "問題点を検出しています。";
};

struct Problems {
    SearchHits hits;
    bool cancelled = false;  ///< the hits are those found until then
};

/// Nothing when there is no node to look at. Outdated scenario data is looked for in every scene, whatever the scope.
std::optional<Problems> findProblems(const Project& project, const ProblemRun& run, Progress& progress);

// Checking a whole project must fit in the memory of a modest machine: the editor checking a project of 500 scenes and
// 100,000 lines needs under 100 MB. The checks are run here, in a process that holds the project as the editor does;
// the editor itself is started to its main window, and the growth of the checks is added to its peak.
#include <windows.h>

#include <psapi.h>

#include "bench/sample_project.h"
#include "bench/started_program.h"
#include "editor/model/analysis/problem_detection.h"

namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr double kGoalMegabytes = 100;

PROCESS_MEMORY_COUNTERS memoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

double megabytes(SIZE_T bytes) {
    return static_cast<double>(bytes) / kBytesPerMegabyte;
}

/// How far the checks of a project, made in this process, raise its peak working set.
double growthOfTheChecks() {
    const double start = megabytes(memoryCounters().WorkingSetSize);
    {
        // The project's chart stays in memory, and the checks read its scenes from their files.
        const SampleProject sample(SampleProject::kScenes, SampleProject::Text::Dropped);
        Progress progress;
        findProblems(sample.project, {~0}, progress);
    }
    return megabytes(memoryCounters().PeakWorkingSetSize) - start;
}

}  // namespace

int main(int argc, char** argv) {
    const double checks = growthOfTheChecks();
    const Installation installation;
    StartedProgram editor = installation.editor();
    editor.run();
    const double started = editor.peakMegabytes();
    editor.end();
    expectAmount(FCString::format("the editor's peak working set, drawn and checking %d scenes of %d lines (%.1f MB "
                                  "at its main window, %.1f MB for the checks)",
                                  SampleProject::kScenes, SampleProject::kLinesPerScene, started, checks)
                     .c_str(),
                 started + checks, "MB", kGoalMegabytes);
    return runBenchmarks(argc, argv);
}

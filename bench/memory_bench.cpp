// Checking a whole project must fit in the memory of a modest machine: the editor checking a project of 500 scenes and
// 100,000 lines needs under 100 MB. The project is written to disk and the editor, started from a copy of the product,
// opens it as the latest project and checks it as an author does, all checks through the menu's problem dialog. Its
// peak working set is read once the check has reported.
#include "bench/sample_project.h"
#include "bench/started_program.h"
#include "editor/app/configuration_file.h"
#include "editor/app/project_history.h"
#include "lib/protocol/runtime_link.h"

namespace {

constexpr double kGoalMegabytes = 100;

// The start wizard's button, the menu command and the dialogs on the way, with what ends the check: the list of
// what it found, which takes its caption only when it is shown again, or the box that says it found nothing.
constexpr int kOpenLatest = 1053;
constexpr int kCheckEverything = 40430;
constexpr char kWizard[] = "derare 起動時ウィザード";
constexpr char kMessageCounts[] = "メッセージ情報";
constexpr char kProblemDialog[] = "問題の検出";
constexpr char kFoundProblems[] = "検索結果一覧";
constexpr char kFoundNothing[] = "エラー検出";

/// Makes the project the one that the editor's start wizard offers as the latest.
void makeLatestProject(const FCString& editorFolder, const FCString& projectFile) {
    EditorConfiguration configuration = loadConfiguration(editorFolder);
    addProjectHistory(configuration.recentProjects, projectFile);
    saveConfiguration(editorFolder, configuration);
}

/// The peak working set of the editor once it has checked the project.
double peakOfTheCheck(const Installation& installation) {
    StartedProgram editor = installation.editor();
    editor.run();
    editor.press(kWizard, kOpenLatest);
    editor.press(kMessageCounts, IDOK);  // opening the project counts its messages and shows the counts
    editor.command(runtime_link::kEditorClass, kCheckEverything);
    editor.press(kProblemDialog, IDOK);  // every check is ticked
    editor.await("the check's report", titled({kFoundProblems, kFoundNothing}));
    return editor.peakMegabytes();
}

}  // namespace

int main(int argc, char** argv) {
    const Installation installation;
    SampleProject sample(SampleProject::kScenes, SampleProject::Text::Dropped);
    makeLatestProject(installation.editorFolder(), sample.storeForEditor(installation.editorFolder()));
    expectAmount(FCString::format("the editor's peak working set, checking %d scenes of %d lines",
                                  SampleProject::kScenes, SampleProject::kLinesPerScene)
                     .c_str(),
                 peakOfTheCheck(installation), "MB", kGoalMegabytes);
    return runBenchmarks(argc, argv);
}

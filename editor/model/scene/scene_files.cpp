/*
 * Moves a node's scene between its staging file and the `SceneDocument`, and its progress between
 * that file and the chart node. Loading parses the file before anything is touched, so a missing
 * one leaves document and node as they were. Saving runs its checks and the backup before the
 * first write, then writes the staging file and the scenario data from the same lines. `loadScene`
 * and `saveScene` both note the stamp of the node's file, which the next save passes to
 * `mayReplace`.
 */
#include "editor/model/scene/scene_files.h"

#include "editor/model/export/scenario_data.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/project.h"
#include "editor/model/project/questions.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file_utility.h"

namespace {

// A file without a progress leaves the node's value alone, and an equal value does not mark the
// project as modified, so merely opening a scene causes no change.
void takeProgress(Project& project, UxChartNode* node, std::optional<int> progress) {
    if (!node || !progress || *progress == node->progress())
        return;
    node->setProgress(*progress);
    project.markModified();
}

/// Saving shows that the text is handed over, or that the staging has begun.
int progressAfterSave(int progress) {
    // The range test relies on the order of the text stages in the enum. A scene at `TextComplete`
    // becomes `NotDirected` with its first save and `Directing` with the second; other values
    // stay.
    if (progress >= UxChartNode::TextInWork && progress <= UxChartNode::TextComplete)
        return UxChartNode::NotDirected;
    return progress == UxChartNode::NotDirected ? UxChartNode::Directing : progress;
}

}  // namespace

SceneLinks sceneLinks(const UxChartNode* node) {
    if (!node)
        return {};
    return {node->name, node->incomingNames(true), node->outgoingNames(true)};
}

bool loadScene(SceneDocument& document, Project& project, UxChartNode& node) {
    const FCString path = project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name);
    std::optional<StagingFile> file = loadStagingFile(path.c_str());
    if (!file)
        return false;
    takeProgress(project, &node, file->progress);
    document.load(std::move(file->lines));
    document.noteStoredFile(FileStamp::of(path));
    return true;
}

void openScene(SceneDocument& document, Project& project, UxChartNode* node) {
    document.setHistoryLimit(project.settings().historyDepth);
    if (node && loadScene(document, project, *node))
        document.rebuildSystemLines(sceneLinks(node));
    else
        resetScene(document, node, false);
}

bool resetScene(SceneDocument& document, const UxChartNode* node, bool ask) {
    if (ask &&
        !askWithWorkAtStake("編集内容を初期化します。編集内容は失われます。\n初期化しますか？", {}, SafeAnswer::No))
        return false;
    document.resetContent(sceneLinks(node));
    return true;
}

bool loadStagingFileDialog(SceneDocument& document, Project& project, UxChartNode* node, FCString path) {
    if (path.empty()) {
        const FCString folder = project.paths().getProjectPath(ProjectFolder::Staging);
        path = QuestionService::current().chooseFile(
            {"演出ファイル(.pln)を選択して下さい", "演出ファイル,*.pln,全てのファイル,*.*", folder.c_str()});
    }
    std::optional<StagingFile> file = loadStagingFile(path.c_str());
    if (!file)
        return false;
    takeProgress(project, node, file->progress);

    // Under the other scene's entry line, the next save would replace that scene's scenario data.
    if (node)
        replaceSystemLines(file->lines, sceneLinks(node));
    // The stored file's stamp is not renewed here: the lines come from the chosen file, while the
    // next save still goes to the node's own.
    SceneEdit edit(document, "演出データのロード");
    edit.replaceAll(std::move(file->lines));
    return true;
}

void correctEntryLine(SceneDocument& document, const Project& project, const UxChartNode& node) {
    const UxQuilletEditData* first = document.lineAt(0);
    if (first && isSystemLine(*first, kEntryLine) && first->text != node.name &&
        project.chart().findNodeByName(first->text))
        document.rebuildSystemLines(sceneLinks(&node));
}

bool saveScene(SceneDocument& document, Project& project, UxChartNode& node, SceneBackup backup) {
    if (!checkSceneName(project.paths(), node.name))
        return false;
    const ProjectPaths& paths = project.paths();
    const FCString path = paths.getScenarioFilePath(ScenarioFile::Staging, node.name);
    if (!mayReplace(path, document.storedFile()))
        return false;
    // Without an earlier file there is nothing to back up, so a first save goes ahead even under
    // `Required`.
    if (isFile(path.c_str())) {
        const FCString copy = paths.getScenarioFilePath(ScenarioFile::Backup, node.name);
        if (!FCFileUty::copy(copy, path, FCFileUty::kNeverOverwrite) && backup == SceneBackup::Required)
            return false;
    }

    // Comes before both writes, since the staging file and the export take their lines from the
    // document.
    correctEntryLine(document, project, node);
    // Worked out first because the staging file stores it; the node takes it over only after the
    // file is written.
    const int progress = progressAfterSave(node.progress());
    saveStagingFile(path.c_str(), document.lines(), progress);
    // Stamped after the write, or the next save would compare the disk with the file that was just
    // replaced.
    document.noteStoredFile(FileStamp::of(path));
    takeProgress(project, &node, progress);
    exportSce(document.lines(), project, false);
    document.clearChangedFlags();
    return true;
}

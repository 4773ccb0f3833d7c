/*
 * Runs over many scenes of the chart to rebuild their saved files, convert scenario texts to
 * staging files, or copy the stored progress to the nodes. The first two give each scene a
 * document of its own and turn file errors into a line of the report, so one bad scene does not
 * stop the rest. The progress run leaves its loop to forEachNode.
 */
#include "editor/model/export/bulk_build.h"

#include <algorithm>

#include "editor/model/project/staging_backup.h"
#include "editor/model/scene/scenario_text.h"
#include "editor/model/scene/scene_files.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file.h"
#include "lib/core/system/progress.h"

namespace {

/// False also when the user has given up on a file.
bool succeeds(const std::function<bool()>& step) {
    // Three file exceptions count as failure. Others pass through and end the whole run.
    try {
        return step();
    } catch (const CannotOpenException&) {
    } catch (const CannotReadException&) {
    } catch (const CannotWriteException&) {
    }
    return false;
}

}  // namespace

bool hasScenarioText(const Project& project, const UxChartNode& node) {
    return isFile(project.paths().getScenarioFilePath(ScenarioFile::Text, node.name));
}

void replaceByScenarioText(SceneDocument& document, Project& project, const UxChartNode& node) {
    SceneDocument page(freshPage(sceneLinks(&node)));
    // The row of the fresh page's CMD_INIT line is where the scenario text goes in. The search
    // relies on freshPage providing such a line.
    const int emptyRow = std::ranges::find(page.lines(), CMD_INIT, &UxQuilletEditData::type) - page.lines().begin();
    insertScenarioFile(page, project, emptyRow, project.paths().getScenarioFilePath(ScenarioFile::Text, node.name));
    // The order matters: the text is read into a separate page first, then the backup is made, and
    // the document changes last. An exception in either of the first two steps leaves it as it
    // was.
    backupStagingFile(project, node.name, "シナリオ→PLN変換時");
    SceneEdit(document, "シナリオ→PLN変換").replaceAll(page.lines());
}

FCString convertScenarioTexts(Project& project, const NodeList& nodes) {
    FCString report;
    for (UxChartNode* node : project.chart().find(nodes)) {
        if (!hasScenarioText(project, *node))
            continue;
        const bool converted = succeeds([&] {
            SceneDocument document;
            replaceByScenarioText(document, project, *node);
            return saveScene(document, project, *node);
        });
        report += node->name + (converted ? "を作成しました\n" : "は作成できませんでした\n");
    }
    return report;
}

FCString buildSceOfNodes(Project& project, const NodeList& nodes) {
    FCString report;
    for (UxChartNode* node : project.chart().find(nodes)) {
        const bool built = succeeds([&] {
            SceneDocument document;
            openScene(document, project, node);
            // This path makes no backup of its own, so it asks saveScene for one; the conversion
            // has already made its backup in replaceByScenarioText.
            return saveScene(document, project, *node, SceneBackup::Required);
        });
        report += node->name + (built ? "を更新しました\n" : "は更新できませんでした\n");
    }
    return report;
}

JobResult syncProgressMarks(Project& project, Progress& progress) {
    const NodeList nodes = collectNodes(project, NodeFilter::Files);
    const auto syncNodeProgress = [&](UxChartNode& node) {
        const int before = node.progress();
        node.setProgress(
            readStagingProgress(project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name).c_str()));
        // The project is marked as modified when a value really differs, so a run that finds
        // everything up to date leaves no unsaved change.
        if (node.progress() != before)
            project.markModified();
        progress.setText((node.name + "\nを更新しています...").c_str());
    };
    if (nodes.empty())
        return JobResult::Done;
    return forEachNode(project.chart(), nodes, progress, "進行状態表示の一括更新", syncNodeProgress,
                       "PLNの進行状態をノードビューに一括して適用します。");
}

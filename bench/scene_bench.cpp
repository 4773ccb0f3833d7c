// Reading, writing, checking and exporting a scene must take time in proportion to its length.
#include <tuple>

#include "bench/ratios.h"
#include "bench/sample_scene.h"
#include "editor/model/export/scenario_data.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project.h"
#include "editor/model/scene/row_states.h"
#include "editor/model/scene/scene_document.h"
#include "editor/model/scene/scene_reports.h"
#include "editor/model/scene/staging_file.h"

namespace {

// The long scene has ten times the lines of the short one, so linear work gives about 10;
// quadratic work would give about 100.
constexpr double kGoal = 12;
constexpr double kSnapshotGoal = 0.25;  // a step of the history shares its texts instead of writing them out

void measureScene(const std::string& size, int lineCount, const Project& project) {
    // The work runs after this function has returned, so each lambda shares ownership of the
    // document. The project is held by reference and must outlive runBenchmarks.
    const auto document = std::make_shared<SceneDocument>(sampleScene(lineCount));
    const FCString text = buildStagingText(document->lines(), 0);
    measure("load " + size, [text] { SceneDocument(parseStagingText(text).lines).rowCount(); });
    // The temporary SceneEdit ends with the statement, so each call is one whole edit of a single
    // line.
    measure("edit " + size, [document] { SceneEdit(*document, "edit").changeLine(0); });
    measure("save " + size, [document] { buildStagingText(document->lines(), 0); });
    measure("row states " + size, [document] { rebuildRowStates(document->linesToAnnotate()); });
    measure("checks " + size, [document, &project] {
        checkBlockLayers(project, document->lines());
        checkCreateCharacterError(document->lines());
        checkDelayedBillboards(document->lines(), 0, true);
    });
    measure("export " + size, [document, &project] { buildScenarioData(document->linesToAnnotate(), project); });
}

}  // namespace

int main(int argc, char** argv) {
    Project project;
    // The character's viewName matches the speaker of the sample messages.
    std::ignore =
        project.definitions().characters.addCharacter({.id = 0, .objectName = "taro", .viewName = "太郎"}, false);
    measureScene("short", kShortScene, project);
    measureScene("long", kLongScene, project);
    // "edit" is left out here because its goal is set against saving the same long scene.
    for (const std::string job : {"load", "save", "row states", "checks", "export"})
        expectRatio(job + " long", job + " short", kGoal);
    expectRatio("edit long", "save long", kSnapshotGoal);
    return runBenchmarks(argc, argv);
}

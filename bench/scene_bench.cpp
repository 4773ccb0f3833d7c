// Reading, writing and exporting a scene must take time in proportion to its length.
#include "bench/ratios.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/export/scenario_data.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project.h"
#include "editor/model/scene/scene_document.h"
#include "editor/model/scene/staging_file.h"

namespace {

constexpr int kShortScene = 2000;
constexpr int kLongScene = 20000;
constexpr double kGoal = 12;
constexpr double kSnapshotGoal = 0.25;  // a step of the history shares its texts instead of writing them out

LineList sampleScene(int lineCount) {
    MessageLine message;
    message.speakerName = "太郎";
    message.message = "表通りまで歩いて、チョコレートを買った～。";
    LineList lines(lineCount, UxQuilletEditData(CMD_C_ENTER, 1, "1,2,3,-12345,9,-1,0,0,0,0,0", "x.太郎", 11, 2));
    for (int row = 0; row < lineCount; row += 2)
        message.write(lines[row]);
    return lines;
}

void measureScene(const std::string& size, int lineCount, const Project& project) {
    const auto document = std::make_shared<SceneDocument>(sampleScene(lineCount));
    const FCString text = buildStagingText(document->lines(), 0);
    measure("load " + size, [text] { SceneDocument(parseStagingText(text).lines).rowCount(); });
    measure("edit " + size, [document] { SceneEdit(*document, "edit").changeLine(0); });
    measure("save " + size, [document] { buildStagingText(document->lines(), 0); });
    measure("export " + size, [document, &project] { buildScenarioData(document->linesToAnnotate(), project); });
}

}  // namespace

int main(int argc, char** argv) {
    Project project;
    project.definitions().characters.addCharacter({.id = 0, .objectName = "taro", .viewName = "太郎"}, false);
    measureScene("short", kShortScene, project);
    measureScene("long", kLongScene, project);
    for (const std::string job : {"load", "save", "export"})
        expectRatio(job + " long", job + " short", kGoal);
    expectRatio("edit long", "save long", kSnapshotGoal);
    return runBenchmarks(argc, argv);
}

#include "editor/model/scene/starter_scenes.h"

#include <algorithm>

#include "editor/model/commands/flow/notes.h"
#include "editor/model/commands/sysscreen/release_resource.h"
#include "editor/model/export/scenario_data.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/project_folder.h"
#include "editor/model/scene/scene_files.h"
#include "editor/model/scene/staging_file.h"

namespace {

/// The scene that the engine reads before all others.
constexpr char kDefinitionScene[] = "def";

/// A note on why the files are named, then each file that the runtime's template gives the game folder.
LineList runtimeFileLines(const ProjectPaths& paths) {
    LineList lines(1);
    Comment{.body =
                "リリースには、シーンが名前を挙げたファイルだけがコピーされます。"
                "ゲームを起動するファイルはここに挙げてあります。"}
        .write(lines.front());
    for (const FCString& name : runtimeTemplateFiles(paths))
        ReleaseResource{.kind = ReleaseResource::Kind::Other, .path = name}.write(lines.emplace_back());
    return lines;
}

/// Below the system lines, where the author's first line would go.
void insertBelowSystemLines(LineList& page, const LineList& lines) {
    const auto firstOwn = std::ranges::find_if(page, [](const UxQuilletEditData& line) {
        return !isSystemLine(line, kEntryLine) && !isSystemLine(line, kIncomingLink) &&
               !isSystemLine(line, kOutgoingLink);
    });
    page.insert(firstOwn, lines.begin(), lines.end());
}

/// Unlike the author's save, this leaves the scene's progress as it is: nobody has worked on it yet.
void writeFreshScene(Project& project, const UxChartNode& node) {
    LineList page = freshPage(sceneLinks(&node));
    if (node.name == kDefinitionScene)
        insertBelowSystemLines(page, runtimeFileLines(project.paths()));
    const FCString path = project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name);
    saveStagingFile(path.c_str(), page, node.progress());
    exportSce(page, project, false);
}

}  // namespace

void writeStarterScenes(Project& project) {
    for (UxChartNode* node : project.chart().find(collectNodes(project, NodeFilter::NoStagingFile)))
        writeFreshScene(project, *node);
}

/*
 * Builds a release from a project that lists the runtime's own files as resources, then plays it.
 * The release is moved to where the base class starts the game, and it passes once the start
 * scene's colour is on the desktop.
 */
#include "editor/model/export/release_folder.h"
#include "editor/model/export/scenario_data.h"
#include "editor/model/project/chart.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/system/drawing.h"
#include "lib/core/system/progress.h"
#include "lib/protocol/runtime_link.h"
#include "tests/runtime/host/running_game.h"

namespace {

using ReleasedGame = RunningGame;

TEST_F(ReleasedGame, StartsWhenTheProjectNamesItsRuntime) {
    Project project;
    project.settings().projectFolder = folder.path();
    project.settings().projectName = project.settings().caption = "Probe";
    // Test play last began at a scene that the released game does not begin with.
    ini.writeString("entry", "opening", "exec");

    LineList lines = {
        UxQuilletEditData(CMD_DRAW, -1, FCString().appendInt(0x80FF8000) + ",0,0,100,0,0,0,0,0,0,0,-1,-1,0,0,0")};
    // Built before the resource lines are added, so the scene data holds the drawing alone.
    const auto scenarioData = buildScenarioData(lines, project);
    for (const std::string dll :
         {"libgcc_s_dw2-1.dll", "libstdc++-6.dll", "libwinpthread-1.dll", "mpg123.dll", "ogg.dll", "vorbis.dll"}) {
        // Each DLL must exist in the game folder as well as be listed, because the release is
        // gathered from there.
        install(productPath("data\\Stagora\\" + dll), dll);
        lines.emplace_back(CMD_ADDRESOURCE, -1, "4," + dll);
    }
    for (const char* resource : {"4,Stagora.exe", "4,Stagora.ini", "4,hostcore.dll", "4,sc00.dll", "5,save"})
        lines.emplace_back(CMD_ADDRESOURCE, -1, resource);
    // The scene's name matches the entry "start" in the ini's release section.
    const UxChartNode& scene = *project.chart().root().addChild("group", 0, 0)->addChild("start", 0, 0);
    saveStagingFile(project.paths().getScenarioFilePath(ScenarioFile::Staging, scene.name).c_str(), lines, 0);
    // Built after its staging file, as a save builds it.
    folder.write("game\\sce\\start.sce", scenarioData);

    Progress progress;
    ASSERT_TRUE(buildRelease(project, folder.makeFolder("out"), kAllResources, progress));
    // The release folder "game" must be the only entry in the output.
    ASSERT_EQ(folder.list("out").size(), 1u) << "nothing is missing or refused";
    // The source folder makes way, so start() can run nothing but the released copy.
    ASSERT_TRUE(MoveFileA(folder.path("game"), folder.path("unreleased")));
    ASSERT_TRUE(MoveFileA(folder.path("out\\game"), folder.path("game")));

    start();
    EXPECT_TRUE(eventually([] {
        const HWND screen = child(runtime_link::kViewportClass);
        POINT point{5, 5};
        return screen && ClientToScreen(screen, &point) &&
               GetPixel(FCDeviceContext(nullptr, FCDeviceContext::Kind::Window).handle(), point.x, point.y) ==
                   RGB(255, 128, 0);
    }));
}

}  // namespace

/*
 * Writes the runtime's settings for the open project and starts the game, handing over the
 * editor's window title on the command line and the scene on the clipboard.
 */
#include "editor/widgets/test_play.h"

#include "editor/model/project/runtime_ini.h"
#include "editor/widgets/project_folder_dialog.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/system/command_line.h"
#include "lib/core/system/services.h"
#include "lib/protocol/runtime_link.h"

bool runGameFromScene(EditorHost& host, TextView scene, int line) {
    // The settings are written only once a project folder is certain; if either step fails,
    // nothing is launched.
    if (!ensureProjectFolder(host) || !writeRuntimeIni(host.project(), scene))
        return false;

    // The runtime finds its way back to this editor by the title.
    char title[2048] = "";
    FCString parameters;
    if (GetWindowTextA(host.mainWindow(), title, sizeof title) > 0) {
        parameters = FCString::format("/P %d /C ", runtime_link::QuilletEditor) + quoteArgument(title);
        if (!scene.empty()) {
            FCClipboardLocalText(host.mainWindow(), runtime_link::kSceneNameFormat)
                .setText(FCString::format("%d,", std::max(line, 0)) + scene);
        }
    }

    const ProjectPaths& paths = host.project().paths();
    const FCString program = paths.getRuntimePath();
    const FCString folder = paths.getProjectPath(ProjectFolder::Game);
    const LaunchResult result =
        startForTheAuthor({.file = program.c_str(), .parameters = parameters.c_str(), .folder = folder.c_str()});
    if (!result)
        showToolFailure(host, result.code, program);
    return static_cast<bool>(result);
}

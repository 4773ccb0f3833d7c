/*
 * Builds a project in a scratch folder, with definition files, scenes in its chart and staging
 * files on disk, and the windows that dialogs need as owners. The free functions write definitions
 * for given project paths, and TempProject's methods of the same names forward to them with its
 * own paths. TestSceneView adds a scene to the editor's project, keeps its lines in a document,
 * and writes them to disk when saveScene is called.
 */
#include "tests/editor/support/test_editor.h"

#include "editor/model/project/chart.h"
#include "editor/model/scene/character_lists.h"
#include "editor/model/scene/row_states.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/files/safe_file.h"

namespace {

// WS_VISIBLE is left out, so the window has a real handle and size but never appears on the
// screen.
HWND hiddenWindow(const char* title) {
    return CreateWindowA("STATIC", title, WS_OVERLAPPEDWINDOW, 0, 0, 1000, 700, nullptr, nullptr, nullptr, nullptr);
}

void writeStagingFile(const ProjectPaths& paths, const UxChartNode& node, const LineList& lines) {
    ensureFolder(paths.getProjectPath(ProjectFolder::Staging));
    saveStagingFile(paths.getScenarioFilePath(ScenarioFile::Staging, node.name).c_str(), lines, node.progress());
}

}  // namespace

TempProject::TempProject() {
    project.settings().projectName = "game";
    // The project and the program folder share one scratch folder, so a test can reach the files
    // of both through relative names.
    project.settings().projectFolder = folder.path();
    project.paths().setProgramFolder(folder.path("program\\"));
}

void define(const ProjectPaths& paths, std::string_view name, std::string_view contents) {
    const FCString path = paths.getProjectPath(ProjectFolder::Config) + FCString(name);
    // The name may contain a sub-folder, as in "common\def.enterMode.txt", so the folder is taken
    // from the full path.
    ensureFolder(FCPathName(path).getFolder());
    writeWholeFile(path, contents);
}

void defineCharacters(const ProjectPaths& paths) {
    define(paths, "def.characters.txt", "0\tdesc\t記述\r\n3\tomote\t表子\r\n4\tchika\tチカ\r\n");
}

void defineBodies(const ProjectPaths& paths) {
    ensureFolder(paths.getProjectPath(ProjectFolder::Staging));
    const LineList bodies{UxQuilletEditData(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,a"),
                          UxQuilletEditData(CMD_DEFCHARACTER, -1, "4,1,0,-1,0,0,b")};
    saveStagingFile(paths.getScenarioFilePath(ScenarioFile::Staging, kCharacterSceneName).c_str(), bodies, 0);
}

void defineStageModes(const ProjectPaths& paths) {
    define(paths, "common\\def.enterMode.txt",
           "9\tDRAW_FADEIN\tフェードイン\r\n1\tDRAW_CUTIN\tカットイン\r\n252\tDRAW_MOVEFADE\t移動＋フェード\r\n"
           "255\tDRAW_NOUPDATE\t更新しない\r\n528\tDRAW_TRANSLUCENT\tFadeIn-半透明\r\n");
    define(
        paths, "common\\def.leaveMode.txt",
        "9\tDRAW_FADEOUT\tフェードアウト（標準）\r\n1\tDRAW_CUTOUT\tカットアウト\r\n26\tDRAW_SLIDEOUT\t画面外へ移動\r\n"
        "252\tDRAW_MOVEFADE\t移動＋フェード\r\n254\tDRAW_TRANSITION\tトランジション利用\r\n");
}

void TempProject::define(std::string_view name, std::string_view contents) const {
    ::define(project.paths(), name, contents);
}

void TempProject::defineCharacters() const {
    ::defineCharacters(project.paths());
}

void TempProject::defineBodies() const {
    ::defineBodies(project.paths());
}

void TempProject::defineStageModes() const {
    ::defineStageModes(project.paths());
}

UxChartNode& TempProject::addScene(const char* name, const LineList& lines) {
    UxChartNode& root = project.chart().root();
    UxChartNode* group = root.hasChildren() ? root.firstChild() : root.addChild("group", 0, 0);
    UxChartNode& scene = *group->addChild(name, 0, 0);
    // A scene without lines exists in the chart but has no staging file.
    if (!lines.empty())
        writeStagingFile(project.paths(), scene, lines);
    return scene;
}

TestEditor::TestEditor() : window_(hiddenWindow("quillet editor")) {}

TestSceneView::TestSceneView(TestEditor& editor, LineList lines, const char* name)
    : editor_(editor), document_(std::move(lines)), node_(editor.addScene(name).serial()), window_(hiddenWindow(name)) {
    // As the line editor does, so that a dialog sees the row's states: which e-lines are held there, for one.
    document_.setListener([this](SceneChange change) {
        if (change == SceneChange::Lines)
            rebuildRowStates(document_.linesToAnnotate());
    });
    // The listener hears of later changes but not of the lines given to the constructor, so their
    // states are built once here.
    rebuildRowStates(document_.linesToAnnotate());
}

bool TestSceneView::saveScene() {
    const Project& project = editor_.project();
    // The view keeps the scene's serial number and looks the node up at each save, so the scene
    // must still be in the chart.
    writeStagingFile(project.paths(), *project.chart().find(node_), document_.lines());
    return true;
}

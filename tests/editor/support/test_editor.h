// A project in a scratch folder, and substitutes for the editor's main window and for a line editor.
#pragma once

#include <string>
#include <vector>

#include "editor/model/project/editor_configuration.h"
#include "editor/model/scene/scene_document.h"
#include "editor/widgets/editor_host.h"
#include "lib/core/system/handle.h"
#include "tests/support/temp_folder.h"

/// Writes a file of the project's config folder, such as "def.music.txt".
void define(const ProjectPaths& paths, std::string_view name, std::string_view contents);
/// Defines the characters 0 "記述", 3 "表子" (object "omote") and 4 "チカ" (object "chika").
void defineCharacters(const ProjectPaths& paths);
/// Gives 表子 and チカ the body 1, which lists them among the characters that can stand on the stage.
void defineBodies(const ProjectPaths& paths);
/// The ways in which characters enter and leave, as the editor's templates have them.
void defineStageModes(const ProjectPaths& paths);

/// The project "game", without definitions or scenes. Its editor is installed in the sub-folder "program".
class TempProject {
public:
    TempProject();

    /// These define as the functions of the same names do, in this project.
    void define(std::string_view name, std::string_view contents) const;
    void defineCharacters() const;
    void defineBodies() const;
    void defineStageModes() const;
    /// Adds a scene to the first group, which is made when needed. Without lines it gets no staging file.
    UxChartNode& addScene(const char* name, const LineList& lines = {});

    TempFolder folder;
    Project project;
};

using UniqueTestWindow = UniqueHandle<HWND, DestroyWindow>;

/// Records what is asked of the main window.
class TestEditor : public TempProject, public EditorHost {
public:
    TestEditor();

    Project& project() override { return TempProject::project; }
    EditorConfiguration& configuration() override { return configuration_; }
    HWND mainWindow() const override { return window_.get(); }
    void openEditView(NodeSerial node, int line) override { openedViews.emplace_back(node, line); }
    void openEditViewAtRecord(NodeSerial node, int record) override { openEditView(node, record); }
    void showHelpPane(const HelpPage& page) override { helpPages.push_back(page); }
    void showCommandHelp(CommandType type, bool) override { commandHelps.push_back(type); }
    void setStatusText(TextView text, int) override { status = text; }
    std::optional<FCString> registerPicture(HWND owner, const FCString& source, const FCString& output) override {
        return pictureRegistration ? pictureRegistration(owner, source, output) : std::nullopt;
    }

    std::vector<std::pair<NodeSerial, int>> openedViews;
    /// Stands for the registration dialog, which lies above the dialogs that use it.
    std::function<std::optional<FCString>(HWND, const FCString&, const FCString&)> pictureRegistration;
    std::vector<HelpPage> helpPages;
    std::vector<CommandType> commandHelps;
    std::string status;

private:
    EditorConfiguration configuration_;
    UniqueTestWindow window_;
};

/// A new scene of the editor's project, open with these lines, whose row states follow them as in the line editor.
class TestSceneView : public SceneView {
public:
    explicit TestSceneView(TestEditor& editor, LineList lines = {}, const char* name = "scene");

    EditorHost& host() const override { return editor_; }
    SceneDocument& document() override { return document_; }
    NodeSerial nodeSerial() const override { return node_; }
    HWND viewWindow() const override { return window_.get(); }
    /// Writes the staging file.
    bool saveScene() override;

private:
    TestEditor& editor_;
    SceneDocument document_;
    NodeSerial node_;
    UniqueTestWindow window_;
};

/*
 * Asks for a project's name and folder, then prepares the folder and stores both in the settings.
 * askProjectFolder only returns the answer; settleProject is the step that changes the project.
 * ensureProjectFolder repeats the two until the project has a folder, and offers the last answer
 * again as the next starting value.
 */
#include "editor/widgets/project_folder_dialog.h"

#include <shlobj.h>

#include "editor/model/project/definitions.h"
#include "editor/model/project/project_folder.h"
#include "editor/model/project/questions.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/progress_dialog.h"
#include "lib/core/ui/rich_text.h"

namespace {

class ProjectFolderDialog : public LayoutDialog {
public:
    ProjectFolderDialog(const ProjectLocation& initial, bool cancellable)
        : LayoutDialog("プロジェクトの初期設定"), location(initial), cancellable_(cancellable) {}

    // Holds the starting values, and the answer once onOk has accepted it; askProjectFolder reads
    // it after doModal returns.
    ProjectLocation location;

private:
    enum Item { Name = 1578, Folder = 1577, Browse = 1624, Help = 1052 };

    Layout layout() override {
        return column(
            form("プロジェクト名", edit(Name).grow(), "プロジェクトフォルダ",
                 row(edit(Folder).chars(44).grow(), button(Browse, "参照").on([this] { browse(); }))),
            row(button(Help, "HELP").on([] { openLink("http://help/TUTOR/newProject.html"); }), okCancel().grow()));
    }

    void onInit() override {
        setText(Name, location.name);
        setText(Folder, location.folder);
        enableItem(IDCANCEL, cancellable_);
    }

    void browse() {
        // BIF_RETURNONLYFSDIRS keeps out virtual folders, which have no path. When nothing is
        // chosen, the typed text stays.
        if (FCPathName folder;
            folder.browseFolder(hwnd, CSIDL_DRIVES, "フォルダの選択", BIF_RETURNONLYFSDIRS, text(Folder)))
            setText(Folder, folder);
    }

    bool onOk() override {
        if (!hasTexts({Name, Folder})) {
            // When both are empty, the name gets the focus first.
            focusItem(hasText(Name) ? Folder : Name);
            return false;
        }
        if (!isUsableFileName(text(Name))) {
            warningBox("プロジェクト名はファイル名として使われます。\n\\ / : * ? \" < > | は使用できません。");
            focusItem(Name);
            return false;
        }
        location = {text(Name), folderPath(text(Folder))};
        return true;
    }

    // False refuses the cancel, in keeping with the disabled button.
    bool onCancel() override { return cancellable_; }

    bool cancellable_;
};

}  // namespace

std::optional<ProjectLocation> askProjectFolder(HWND owner, const ProjectLocation& initial, bool cancellable) {
    ProjectFolderDialog dialog(initial, cancellable);
    if (dialog.doModal(owner) != IDOK)
        return std::nullopt;
    return dialog.location;
}

bool settleProject(EditorHost& host, const ProjectLocation& location) {
    Project& project = host.project();
    DialogProgress progress(host.mainWindow());
    // Done before any setting is touched, so a failure leaves the old name and folder in the
    // settings.
    if (!prepareProjectFolder(project.paths(), location.folder, progress))
        return false;
    ProjectSettings& settings = project.settings();
    settings.projectName = location.name;
    settings.projectFolder = location.folder;
    // Without a caption the game's window would have no title.
    if (settings.caption.empty())
        settings.caption = location.name;
    project.markModified();
    // The definitions are reloaded last, once the folder is filled and entered in the settings.
    project.definitions().reloadDefinitions();
    return true;
}

bool ensureProjectFolder(EditorHost& host) {
    std::optional location = ProjectLocation{host.project().settings().projectName, {}};
    while (!host.project().paths().hasProjectFolder()) {
        location = askProjectFolder(host.mainWindow(), *location, false);
        if (!location)
            return false;
        // The result needs no check: while the project still has no folder, the loop asks again.
        settleProject(host, *location);
    }
    return true;
}

#include "editor/app/project_commands.h"

#include <functional>
#include <optional>
#include <type_traits>

#include "editor/app/image_edit.h"
#include "editor/app/project_history.h"
#include "editor/chart/message_id_commands.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project_file.h"
#include "editor/model/project/project_folder.h"
#include "editor/model/project/questions.h"
#include "editor/model/scene/starter_scenes.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/project_folder_dialog.h"
#include "editor/widgets/setting_dialogs.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/file_dialog.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

constexpr char kProjectFilter[] = "projectファイル,*.wks,全てのファイル,*.*";

FCString chooseProjectToOpen(ImageEdit& editor) {
    FCFileDialog dialog(FCFileDialog::Open, editor.handle);
    dialog.setFilter(kProjectFilter);
    dialog.setTitle("Quillet project を開く");
    dialog.ofn.Flags |= OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (const FCString& current = editor.project().filePath(); !current.empty())
        dialog.setInitialDir(FCPathName(current).getFolder());
    return dialog.run() ? dialog.fileBuffer : "";
}

FCString chooseProjectToSave(ImageEdit& editor) {
    FCFileDialog dialog(FCFileDialog::Save, editor.handle);
    dialog.setFilter(kProjectFilter);
    dialog.setTitle("Quillet project の保存");
    dialog.setInitialDir(editor.project().settings().projectFolder);
    dialog.setFileName(projectFileName(editor.project()));
    dialog.ofn.Flags |= OFN_OVERWRITEPROMPT;
    dialog.defaultExt = "wks";
    return dialog.run() ? dialog.fileBuffer : "";
}

constexpr char kClosingViews[] = "編集中データの保存";

/// Saves under a name that the author chooses.
bool saveAs(ImageEdit& editor) {
    return saveProject(editor);
}

/// Lets the open project make way for another: asks about the line editors and then `askAboutProject`, and only
/// then saves and closes the line editors, and saves the project when the author wishes, with `save`. Since every
/// question comes first, an Esc leaves the work and the windows as they were.
bool makeWayForProject(ImageEdit& editor, const std::function<SaveAnswer()>& askAboutProject,
                       bool (*save)(ImageEdit&)) {
    SaveQuestionRow questions;
    if (!editor.editViews().mayCloseEditViews(editor.handle, kClosingViews))
        return false;
    const SaveAnswer answer = askAboutProject();
    return answer != SaveAnswer::Keep && editor.editViews().closeAllEditViews(true) &&
           (answer != SaveAnswer::Save || save(editor));
}

/// Whether the open project may make way for a new one. An unchanged project has nothing to lose.
bool confirmNewProject(ImageEdit& editor) {
    return makeWayForProject(
        editor,
        [&] {
            if (!editor.project().isModified())
                return askWithWorkAtStake(editor.handle, "新規プロジェクトを作成します。", {}) ? SaveAnswer::Discard
                                                                                               : SaveAnswer::Keep;
            return askToSave(editor.handle,
                             "新規プロジェクトを作成しようとしています。\n現在のプロジェクトをセーブしますか？", {},
                             true);
        },
        saveCurrentProject);
}

/// Whether the open project may make way for the one at `path`.
bool confirmLoad(ImageEdit& editor, const FCString& path) {
    return makeWayForProject(
        editor,
        [&] {
            return editor.project().isModified()
                       ? askToSave(editor.handle,
                                   path + "\nをロードしようとしています。\n現在のプロジェクトをセーブしますか？", {})
                       : SaveAnswer::Discard;
        },
        saveAs);
}

/// True when the user has named another project folder.
bool correctMovedFolder(ImageEdit& editor) {
    const TextSetting question{.name = "プロジェクトフォルダ",
                               .help =
                                   "\nロードしたデータのプロジェクトフォルダが存在しません。正しいフォルダを指定しなけ"
                                   "れば正常に動作しません。",
                               .browse = TextSetting::Browse::Folder};
    std::optional<FCString> folder = movedProjectFolder(editor.project());
    if (folder)
        folder = editTextSetting(editor.handle, question, *folder);
    if (!folder || folder->empty())
        return false;
    editor.project().settings().projectFolder = folderPath(*folder);
    editor.project().markModified();
    return true;
}

RuntimeUpdate offerRuntimeUpdates(ImageEdit& editor) {
    DialogProgress progress(editor.handle);
    return checkRuntimeUpdates(editor.project().paths(), progress);
}

}  // namespace

void newProject(ImageEdit& editor) {
    if (!confirmNewProject(editor))
        return;
    const std::optional<ProjectLocation> location = askProjectFolder(editor.handle, {}, true);
    if (!location)
        return;
    const FCString path = location->folder + location->name + ".wks";
    if (!confirmOverwrite(editor.handle, path))
        return;

    Project& project = editor.project();
    editor.replaceProject([&] { project.resetProject(); });
    if (!settleProject(editor, *location))
        return;
    createChartTemplate(project);
    writeStarterScenes(project);
    editor.nodeTree().rebuild();
    saveProject(editor, path);
}

bool openProject(ImageEdit& editor, FCString path) {
    if (path.empty())
        path = chooseProjectToOpen(editor);
    if (path.empty() || !confirmLoad(editor, path))
        return false;
    Project& project = editor.project();
    std::optional<ProjectData> data = readProjectFile(project, path);
    if (!data)
        return false;

    editor.replaceProject([&] { adoptProject(project, std::move(*data), path); });
    const bool moved = correctMovedFolder(editor);
    removeStaleTemporaries(project);
    project.definitions().reloadDefinitions();
    refreshMessageIdUsage(editor);
    if (moved && askYesNo("新しいプロジェクトフォルダが設定されました。\nプロジェクトをセーブしてよろしいですか？",
                          "プロジェクトの保存"))
        saveCurrentProject(editor);
    if (isFolder(project.settings().projectFolder))
        offerRuntimeUpdates(editor);
    return true;
}

void openLatestProject(ImageEdit& editor) {
    openProject(editor, historyEntry(editor.configuration().recentProjects, 0));
}

bool saveProject(ImageEdit& editor, FCString path) {
    if (!ensureProjectFolder(editor))
        return false;
    if (path.empty())
        path = chooseProjectToSave(editor);
    if (path.empty())
        return false;
    editor.nodeTree().memo().store();
    if (!writeProjectFile(editor.project(), path))
        return false;
    addProjectHistory(editor.configuration().recentProjects, path);
    editor.showProjectTitle();
    return true;
}

bool saveCurrentProject(ImageEdit& editor) {
    return saveProject(editor, editor.project().filePath());
}

bool saveDefinitions(Project& project, DeclinedEdits declined) {
    if (!isFolder(project.settings().projectFolder))
        return true;
    Definitions& definitions = project.definitions();
    // A table reads its file again when its write is declined. To keep its edits, it is put back as it was.
    const auto save = [declined](auto& table, const auto& write) {
        std::optional<std::remove_reference_t<decltype(table)>> before;
        if (declined == DeclinedEdits::Kept)
            before = table;
        const DefinitionWrite written = write(table);
        if (!written && before)
            table = std::move(*before);
        return written;
    };
    const auto registerNames = [](RegisterKind kind) {
        return [kind](RegisterNames& names) { return names.saveRegisterNames(kind); };
    };
    // A list in braces is worked out in order, and each table is written whether or not those before it were. Each
    // register file is a table of its own, told of with its own reason.
    const struct {
        DefinitionWrite written;
        const char* subject;
    } tables[] = {
        {save(definitions.areas, [](AreaPresets& areas) { return areas.saveAreas(); }), "領域"},
        {save(definitions.macros, [](MacroTable& macros) { return macros.saveMacros(); }), "マクロ"},
        {save(definitions.registers, registerNames(RegisterKind::Ordinary)), "ユーザーレジスタの説明"},
        {save(definitions.registers, registerNames(RegisterKind::System)), "システムレジスタの説明"},
        {save(definitions.registers, registerNames(RegisterKind::String)), "文字列レジスタの説明"},
        {save(definitions.manpuPositions, [](ManpuPositions& positions) { return positions.saveManpuPositions(); }),
         "漫符の標準位置"},
    };
    // A line for each reason that tables were not written, naming them.
    FCString notice;
    for (const auto reason : {DefinitionWrite::Outcome::Kept, DefinitionWrite::Outcome::Unwritable}) {
        FCString unwritten;
        for (const auto& table : tables) {
            if (table.written.outcome() == reason)
                unwritten.append(unwritten.empty() ? "" : "、").append(table.subject);
        }
        if (!unwritten.empty())
            notice.append(notice.empty() ? "" : "\n")
                .append(keptFileNotice(reason, unwritten + "は保存されていません"));
    }
    if (notice.empty())
        return true;
    if (declined == DeclinedEdits::Kept)
        notice.append("\n編集した内容を残すため、derareは終了しません。");
    warningBox(notice);
    return false;
}

void updateRuntimeFiles(ImageEdit& editor) {
    if (offerRuntimeUpdates(editor) == RuntimeUpdate::NothingNewer)
        infoBox(editor.handle, "アップデートが可能な実行ファイルはありません。");
}

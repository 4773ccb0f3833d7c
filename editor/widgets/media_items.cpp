/*
 * Fills dialog items with numbers or names taken from sound lists, file dialogs, thumbnails and a
 * search for free ids. Several pickers pass an optional number through putNumber, which leaves the
 * item as it was when there is none and gives the false that they return. Pictures may go to an
 * external tool instead, and then the item is still unwritten when the call returns.
 */
#include "editor/widgets/media_items.h"

#include "editor/model/commands/value_texts.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/questions.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/sequence_file_dialog.h"
#include "editor/widgets/sound_library.h"
#include "editor/widgets/thumbnail_picker.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/keyboard.h"
#include "lib/core/ui/file_dialog.h"

namespace {

constexpr int kFirstCgId = 257;
constexpr int kDefaultBaseCg = 300;
constexpr std::string_view kCgSubfolder = "g\\ev\\";

bool putNumber(FCDialogBase& dialog, int item, std::optional<int> number) {
    if (number)
        dialog.setInt(item, *number);
    return number.has_value();
}

/// The folder of what the item names, or else the subfolder.
FCString folderToShow(const ProjectPaths& paths, const FCString& itemText, TextView subfolder) {
    // A text whose number is below 257 is taken as a path in the game, and its own folder is
    // shown. A number such as 300 leads to the folder of that CG, but only if the caller asked for
    // the CG subfolder and the folder exists. Anything else, an empty item too, falls back to the
    // subfolder.
    const int number = itemText.toInt();
    if (!itemText.empty() && number < kFirstCgId)
        return FCPathName(paths.toGamePath(itemText)).getFolder();
    if (number >= kFirstCgId && subfolder == kCgSubfolder && isFolder(paths.getCgFolder(number)))
        return paths.getCgFolder(number);
    return paths.getProjectPath(ProjectFolder::GameResources) + subfolder;
}

bool startThumbnailTool(EditorDialog& dialog, const FCString& folder) {
    const ProjectSettings& settings = dialog.project().settings();
    // A copy, so that the project's setting keeps its %f for the next start.
    FCString arguments = settings.thumbnailToolArgs;
    arguments.replace("%f", folder);
    if (startForTheAuthor(
            {.file = settings.thumbnailTool.c_str(), .parameters = arguments.c_str(), .owner = dialog.hwnd}))
        return true;
    infoBox(dialog.hwnd,
            FCString("指定されているツールが起動できません。\n\n") + highlighted(settings.thumbnailTool) +
                "\n\n適切なサムネール用ツールをプロジェクトに指定して下さい。\nデフォルトのファイル選択ダイアログを表示"
                "します。",
            "ファイルの起動失敗");
    return false;
}

}  // namespace

std::optional<int> showSoundLibrary(EditorHost& host, SoundLibrary library, HWND owner, const FCString& path) {
    SoundTables& sounds = host.project().definitions().sounds;
    // Loading comes before the check for an empty list, so a library named by `path` can be shown
    // at its first use. Without entries no window opens, and the result is the same as for no
    // choice.
    if (!path.empty())
        sounds.loadSoundDefs(library, path);
    if (sounds.soundDefs(library).empty())
        return std::nullopt;
    return SoundResourceManager(owner ? owner : host.mainWindow(), host.project().paths(), sounds.soundDefPath(library))
        .runViewer();
}

bool pickSoundToItem(EditorDialog& dialog, int item) {
    return putNumber(dialog, item, showSoundLibrary(dialog.host(), SoundLibrary::Effects, dialog.hwnd));
}

bool pickAmbientToItem(EditorDialog& dialog, int item) {
    return putNumber(dialog, item, showSoundLibrary(dialog.host(), SoundLibrary::Ambient, dialog.hwnd));
}

bool pickVoiceToItem(EditorDialog& dialog, int item) {
    FCFileDialog chooser(FCFileDialog::Open, dialog.hwnd);
    chooser.setTitle("音声の選択");
    chooser.setFilter("音声ファイル,*.v,全てのファイル,*.*");
    // The number already in the item decides in which voice folder the dialog opens.
    chooser.setInitialDir(dialog.project().paths().getVoiceFolder(dialog.textInt(item)));
    return chooser.run() && putNumber(dialog, item, fileNumber(chooser.fileBuffer));
}

bool pickImageWithTool(EditorDialog& dialog, int item, const FileChoice& choice) {
    const Project& project = dialog.project();
    // The order matters: the tool is started only if one is set and Shift is up. Once it runs, the
    // result is false because nothing has been written yet; if it fails to start, the file dialog
    // below takes over.
    if (!project.settings().thumbnailTool.empty() && !isKeyDown(VK_SHIFT) &&
        startThumbnailTool(dialog, folderToShow(project.paths(), dialog.text(item), choice.subfolder)))
        return false;
    return browseGameResFileToItem(dialog, item, choice);
}

bool chooseImageNumberForItem(EditorDialog& dialog, int item, const FileChoice& choice) {
    if (!pickImageWithTool(dialog, item, choice))
        return false;
    // Runs only after the item got a file name, and replaces that by its number. When the tool was
    // started instead, the item is left alone.
    dialog.setInt(item, FCString(FCPathName(dialog.text(item)).getFileName()).toInt());
    return true;
}

bool pickCgFromThumbnails(EditorDialog& dialog, int item) {
    const DrawCache& cache = dialog.project().definitions().drawCache;
    std::vector<ThumbnailChoice> choices;
    for (const UxThumbnail& thumbnail : cache.thumbnails())
        choices.push_back({thumbnail.id, thumbnail.previewPath(), thumbnail.sourceFileName});
    if (!putNumber(dialog, item, runThumbnailPicker(dialog.hwnd, choices)))
        return false;
    // The cache is saved only after a choice; a cancel returns before this.
    cache.saveDrawCache();
    return true;
}

bool makeSequenceToItem(EditorDialog& dialog, int item) {
    const std::optional<FCString> name = makeSequenceFile(dialog.host(), dialog.hwnd);
    if (name)
        dialog.setText(item, *name);
    return name.has_value();
}

std::optional<int> findUnusedCgId(EditorDialog& dialog, int resultItem, int direction, int messageItem) {
    const int typed = dialog.textInt(kBaseCgItem);
    // An empty or zero base counts as 300. The upper limit is one past the last id, so that a
    // search downwards can still begin at the last id itself.
    const int base = std::clamp(typed != 0 ? typed : kDefaultBaseCg, 0, ProjectPaths::kLastCgId + 1);
    const bool descends = direction < 0;
    // From a base of 300, direction -1 starts at 299, 0 at 300 and 1 at 301. Upwards, a base below
    // 257 is raised to 257; downwards it is not, and the loop then ends at once with nothing
    // found.
    const int start = descends ? base - 1 : std::max(base + direction, kFirstCgId);

    std::optional<int> found;
    for (int id = start; !found && id >= kFirstCgId && id <= ProjectPaths::kLastCgId; id += descends ? -1 : 1) {
        // An id is free when no file exists at its CG path, so each step of the search asks the
        // disk.
        if (!fileExists(dialog.project().paths().getCgPath(id)))
            found = id;
    }
    putNumber(dialog, resultItem, found);
    if (messageItem >= 0)
        dialog.setText(messageItem, found ? FCString::format("未使用ID、%dが見つかりました。", *found)
                                          : FCString::format("%d～%dまでの間に未使用IDはありません。", start,
                                                             descends ? kFirstCgId : ProjectPaths::kLastCgId));
    return found;
}

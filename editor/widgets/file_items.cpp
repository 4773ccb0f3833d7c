/*
 * Puts into dialog items the files, folders and file numbers that the author picks or drops. The
 * browsing functions run a system dialog, turn the answer into the text the item is to hold and
 * write it, leaving the item alone on a cancel. Drops go the other way round: the first dropped
 * file is tested first, and only then is an item looked for and overwritten. The refusals at the
 * end change nothing and return the message together with the item at fault, or an empty refusal.
 */
#include "editor/widgets/file_items.h"

#include <shlobj.h>

#include <algorithm>

#include "editor/model/commands/nullable_field.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/project/questions.h"
#include "editor/widgets/boxes.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/file_dialog.h"

namespace {

std::optional<FCString> chooseFileIn(HWND owner, const ProjectPaths& paths, const FileChoice& choice, TextView folder) {
    FCFileDialog chooser(FCFileDialog::Open, owner);
    chooser.setTitle(choice.title);
    chooser.setFilter(choice.filter);
    chooser.setInitialDir(folder);
    if (!chooser.run())
        return std::nullopt;
    return paths.toRelativePath(choice.base, chooser.fileBuffer);
}

bool putChoice(FCDialogBase& dialog, int item, const std::optional<FCString>& path) {
    if (path)
        dialog.setText(item, *path);
    return path.has_value();
}

// The point comes by value because ClientToScreen rewrites it, while the caller tests the same
// client position against several items. A hidden item is never hit, even where its rectangle
// covers the point.
bool liesUnder(const FCDialogBase& dialog, int item, POINT point) {
    RECT rect{};
    GetWindowRect(dialog.item(item), &rect);
    ClientToScreen(dialog.hwnd, &point);
    return IsWindowVisible(dialog.item(item)) && PtInRect(&rect, point);
}

// Item 0 stands for no target, so nothing is written and the 0 goes back to the caller as it is.
int putDropped(FCDialogBase& dialog, const DroppedFiles& drop, const ItemIds& items, const FCString& text) {
    const int target = dropTarget(dialog, drop, items);
    if (target)
        dialog.setText(target, text);
    return target;
}

/// A picture that the registration takes, for a field that asks for pictures: one that asks for an animation, a
/// movie, a palette or a cursor would get a picture in its place.
bool mayRegister(const FCPathName& file, const FileChoice& choice) {
    // The filter is what tells a picture field from the others. That of kAnimationFileChoice lacks
    // "*.zup", so even a PNG picked there through "*.*" is not offered for registration.
    const bool asksForPictures = sjis::contains(choice.filter, "*.zup");
    return asksForPictures && (file.isExtension("zup") || file.isExtension("png") || file.isExtension("bmp"));
}

/// In the hint strip, or in a box where the dialog has none.
void tell(EditorDialog& dialog, const FCString& text) {
    if (dialog.item(kHintItem))
        dialog.hint(text);
    else
        infoBox(dialog.hwnd, text, kWarningTitle);
}

// The item already holds the outside path when this runs. Only a finished registration replaces
// it; after a "no" or an abandoned registration the path stays, and the author is told what that
// means for a release.
void offerRegistration(EditorDialog& dialog, int item, const FCString& path, const FileChoice& choice) {
    const FCPathName file(path);
    const FCString outside =
        concatenate(path, "\nは、ゲームフォルダの外にあるため、リリースしたゲームには含まれません。");
    if (!mayRegister(file, choice)) {
        tell(dialog, outside + "ゲームフォルダの中に置いてから、選び直して下さい。");
        return;
    }
    if (askYesNo(dialog.hwnd, outside + "\n\nプロジェクトの画像として登録しますか？", "ゲームフォルダ外のファイル")) {
        const ProjectPaths& paths = dialog.project().paths();
        // The parts are joined without separators, so the subfolder must bring its own closing
        // backslash, as "g\ev\" does.
        const FCString proposed = paths.toGameRelativePath(concatenate(
            paths.getProjectPath(ProjectFolder::GameResources), choice.subfolder, file.getBaseName(), ".zup"));
        if (const std::optional<FCString> written = dialog.host().registerPicture(dialog.hwnd, path, proposed)) {
            // The name is taken from the file really written, which need not be the one proposed.
            dialog.setText(item, paths.toGameRelativePath(*written));
            return;
        }
    }
    tell(dialog, outside);
}

}  // namespace

std::optional<FCString> browseGameResFile(HWND owner, const ProjectPaths& paths, const FileChoice& choice) {
    return chooseFileIn(owner, paths, choice, paths.getProjectPath(ProjectFolder::GameResources) + choice.subfolder);
}

bool browseGameResFileToItem(EditorDialog& dialog, int item, const FileChoice& choice) {
    return putChoice(dialog, item, browseGameResFile(dialog.hwnd, dialog.project().paths(), choice));
}

bool chooseGameFileToItem(EditorDialog& dialog, int item, const FileChoice& choice) {
    const ProjectPaths& paths = dialog.project().paths();
    if (!browseGameResFileToItem(dialog, item, choice))
        return false;
    // The path is read back from the item, where it is relative to the game folder, so it is made
    // a full path again before the test. The result is true even when the file stays outside, as
    // the item was filled.
    const FCString chosen = dialog.text(item);
    if (choice.base == PathBase::Game && !paths.containsProjectPath(ProjectFolder::Game, paths.toGamePath(chosen)))
        offerRegistration(dialog, item, chosen, choice);
    return true;
}

bool browseFileToItem(EditorDialog& dialog, int item, const FileChoice& choice, TextView start) {
    const ProjectPaths& paths = dialog.project().paths();
    // Only the folder of this path is used, so the item's text may name a file. A given start wins
    // over that text.
    const FCPathName startPath(paths.toAbsolutePath(choice.base, start.empty() ? dialog.text(item) : FCString(start)));
    return putChoice(dialog, item, chooseFileIn(dialog.hwnd, paths, choice, startPath.getFolder()));
}

bool browseFolderToItem(EditorDialog& dialog, int item, bool create, bool gameRelative) {
    const ProjectPaths& paths = dialog.project().paths();
    const PathBase base = gameRelative ? PathBase::Game : PathBase::Project;
    // An item with text is resolved against the base; an empty one starts at the project's root.
    const FCString start = dialog.hasText(item) ? paths.toAbsolutePath(base, dialog.text(item))
                                                : paths.getProjectPath(ProjectFolder::Root);
    FCPathName folder;
    // BIF_RETURNONLYFSDIRS keeps virtual folders, which have no path to store, from being
    // accepted.
    if (!folder.browseFolder(dialog.hwnd, CSIDL_DRIVES, "フォルダの選択", BIF_RETURNONLYFSDIRS | BIF_USENEWUI, start))
        return false;
    if (create)
        ensureFolder(folder);
    // Without `gameRelative` the item gets the folder's own path, not one shortened to the
    // project.
    dialog.setText(item, gameRelative ? paths.toGameRelativePath(folder) : folder.path());
    return true;
}

// A direct hit wins even if the item already holds text, which the caller then overwrites.
// Otherwise the order of the list decides: with the first item filled and the second enabled and
// empty, a drop beside both goes to the second, and with both filled the result is 0.
int dropTarget(const FCDialogBase& dialog, const DroppedFiles& drop, const ItemIds& items) {
    auto target = std::ranges::find_if(items, [&](int item) { return liesUnder(dialog, item, drop.point); });
    if (target == items.end())
        target =
            std::ranges::find_if(items, [&](int item) { return dialog.isItemEnabled(item) && !dialog.hasText(item); });
    return target == items.end() ? 0 : *target;
}

int dropFileNameToItems(EditorDialog& dialog, const DroppedFiles& drop, const ItemIds& items, TextView extension,
                        PathBase base) {
    // There must be at least one dropped path. Further ones are ignored, even when the first has
    // the wrong extension.
    const FCString& path = drop.paths.front();
    if (!extension.empty() && !FCPathName(path).isExtension(extension))
        return 0;
    return putDropped(dialog, drop, items, dialog.project().paths().toRelativePath(base, path));
}

int dropFileNumberToItems(FCDialogBase& dialog, const DroppedFiles& drop, const ItemIds& items, TextView extension) {
    const std::optional<int> number = fileNumber(drop.paths.front(), extension);
    return number ? putDropped(dialog, drop, items, FCString().appendInt(*number)) : 0;
}

bool dropFileNumberToItem(FCDialogBase& dialog, const DroppedFiles& drop, int item, TextView extension) {
    const std::optional<int> number = fileNumber(drop.paths.front(), extension);
    // The drop point is not looked at, and a number replaces whatever the item held.
    if (number)
        dialog.setInt(item, *number);
    return number.has_value();
}

Refusal refuseUnusedFileMark(const FCDialogBase& dialog, std::initializer_list<int> items) {
    constexpr char kUnusedMark[] = "-1";
    // Disabled items are passed over, so a leftover "-1" in one does not block the dialog. The
    // whole text must match: "-1" is refused, "-1.zup" is not.
    for (const int item : items) {
        if (dialog.isItemEnabled(item) && dialog.text(item) == kUnusedMark)
            return {"-1 は、ファイルなしと読まれるため指定できません。ファイル名を指定して下さい。", item};
    }
    return {};
}

Refusal refuseNoFileMark(const FCDialogBase& dialog, int item, TextView named, TextView otherwise) {
    // Unlike the check for "-1", this one does not ask whether the item is enabled.
    if (dialog.text(item) != field::nullable<FCString>::kNull)
        return {};
    return {concatenate(named, "に NULL は使えません。", otherwise), item};
}

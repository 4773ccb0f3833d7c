/*
 * Compares a reference tally file with one from a user, writes the result as a report and opens
 * it. The paths come from typing, browsing or dropping, and compare reads them from the fields
 * each time it runs. The window stays open afterwards, so several pairs can be compared in turn,
 * and the hint area carries progress, summary and failures.
 */
#include "editor/sysscreen/tally_comparison_dialog.h"

#include "editor/model/assets/tally_comparison.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/diagnostic.h"

namespace {

constexpr char kTallyFilter[] = "TALLY出力ファイル,*.tally,全てのファイル,*.*";

class TallyComparisonDialog : public EditorDialog {
public:
    explicit TallyComparisonDialog(EditorHost& host) : EditorDialog(host, "TALLYの解析") {}

private:
    enum Item {
        Reference = 1270,
        PickReference = 1625,
        User = 1271,
        PickUser = 1636,
        OwnFolder = 1078,
        Folder = 1272,
        PickFolder = 1646,
        Compare = 1796
    };

    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) { return take(drop); });
        return column(
            group("比較元のtallyファイル", pickerField(edit(Reference).chars(48).grow(), PickReference,
                                                       [this] {
                                                           pickResult(Reference,
                                                                      "TALLY出力ファイル（オリジナル）の指定",
                                                                      ProjectFolder::Product);
                                                       })),
            group(
                "ユーザーから送られてきたtallyファイル",
                pickerField(edit(User).grow(), PickUser,
                            [this] { pickResult(User, "TALLY出力ファイル（ユーザー）の指定", ProjectFolder::Root); })),
            group("出力先フォルダ", row(checkBox(OwnFolder, ""), pickerField(edit(Folder).grow(), PickFolder, [this] {
                                                                     browseFolderToItem(*this, Folder, true, false);
                                                                 }).enabledBy(OwnFolder))));
    }
    // The start button has its own id and not IDOK, so pressing Enter runs a comparison without
    // closing the window.
    Layout closingRow() override {
        return row(spacer(), button(Compare, "開始").on([this] { compare(); }).asDefault(), button(IDCANCEL, "終了"));
    }
    int hintLines() const override { return 8; }

    // Browsing starts from the path already in the field, and from the given project folder only
    // if the field is empty.
    void pickResult(int item, const char* title, ProjectFolder start) {
        browseFileToItem(*this, item, {title, kTallyFilter, "", PathBase::None},
                         hasText(item) ? text(item) : project().paths().getProjectPath(start));
    }

    bool take(const DroppedFiles& drop) {
        bool placed = false;
        // Each path is offered to the two file fields on its own, so several files dropped
        // together can fill both.
        for (const FCString& path : drop.paths)
            placed |= dropFileNameToItems(*this, {{path}, drop.point}, {Reference, User}, "tally", PathBase::None) != 0;
        // If no file was placed, the drop is taken as a choice of output folder, using the folder
        // of the first path. This needs the folder field to be enabled by its tick.
        if (!placed && isItemEnabled(Folder))
            setText(Folder, FCPathName(drop.paths.front()).getFolder());
        return true;
    }

    void compare() {
        // With either name empty the button does nothing, and the previous hint stays.
        if (!hasText(Reference) || !hasText(User))
            return;
        const FCString reference = text(Reference);
        const FCString user = text(User);
        // The report goes next to the user's file unless another folder is both ticked and filled
        // in. For D:\in\a.tally with the box ticked but the field empty, it is still written to
        // D:\in.
        const FCString folder =
            folderPath(isChecked(OwnFolder) && hasText(Folder) ? text(Folder) : FCPathName(user).getFolder());
        // Both files and the folder must exist before anything is loaded.
        if (!isFile(reference) || !isFile(user) || !isFolder(folder))
            return hint("指定されたファイルかフォルダが見つかりません");
        // Shown only while the work runs: the summary or the failure message replaces it.
        hint("比較しています...");
        FCString referenceText, userText;
        referenceText.loadFile(reference);
        userText.loadFile(user);
        const TallyComparison comparison = compareTallyResults(referenceText, userText);
        // The name is appended directly, so the folder must already end in a separator.
        const FCString report = folder + kTallyReportName;
        try {
            tallyReport(comparison).saveFile(report);
        } catch (const Diagnostic&) {
            // A failed save leaves early, so no summary is shown and no report is opened.
            return hint(report + "\nを出力できませんでした。");
        }
        hint(tallySummary(report, comparison));
        openDocument(report);
    }
};

}  // namespace

void openTallyComparison(EditorHost& host, HWND owner) {
    // The dialog's result is not passed on, since the report and the hints are the whole outcome.
    // A null owner means the main window.
    TallyComparisonDialog(host).doModal(owner ? owner : host.mainWindow());
}

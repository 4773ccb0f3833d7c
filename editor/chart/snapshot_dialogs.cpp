/*
 * Runs two modal dialogs about snapshots of the staging files: one writes a snapshot folder, the
 * other collects the files that differ between two sides. The snapshot dialog only turns the
 * author's choice into a folder path, and takeSnapshot() then asks about overwriting, writes the
 * files and reports the result. The comparison dialog does its whole job inside accept(), so its
 * caller has nothing left to do. Both jobs run under a DialogProgress and tell the author when
 * they were cancelled.
 */
#include "editor/chart/snapshot_dialogs.h"

#include <shlobj.h>

#include "editor/model/export/snapshots.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

// Touches no files itself; the chosen path leaves through `folder`.
class SnapshotDialog : public EditorDialog {
public:
    explicit SnapshotDialog(EditorHost& host) : EditorDialog(host, "PLNのスナップショット作成") {}

    // Set by accept(), so it is meaningful only after doModal() has returned IDOK.
    FCString folder;

private:
    enum Item { Temporary = 1585, Permanent = 1596, Description = 1270 };

    Layout layout() override {
        return column(radio(Temporary, "一時スナップ（常に上書きされます）"),
                      radio(Permanent, "永続的スナップ（説明が同じなら上書きされます）"),
                      row("説明", edit(Description).grow()).indent().enabledBy(Permanent));
    }
    void onInit() override {
        check(Temporary);
        // Runs the click handler by hand so that the hint already fits the preselected choice when
        // the dialog opens.
        onClick(Temporary);
    }
    void onClick(int) override {
        // For a permanent snapshot the hint is the refusal of an empty description, so hint and
        // refusal in accept() come from the same function.
        hint(isChecked(Temporary) ? "一時スナップは作成中にキャンセルすると削除されます"
                                  : snapshotDescriptionRefusal({}));
    }

    Refusal accept() override {
        // Text left in the description field is ignored for a temporary snapshot, which asks for
        // its path with an empty description.
        const FCString description = isChecked(Permanent) ? text(Description) : FCString();
        // The description is judged in both modes, but a refusal counts only for a permanent
        // snapshot; a temporary one has no description to object to.
        if (const char* refusal = snapshotDescriptionRefusal(description); refusal && isChecked(Permanent))
            return {refusal, Description};
        folder = project().paths().getScenarioFilePath(ScenarioFile::SnapshotFolder, description);
        // An empty path means that no folder could be made from the description, so the refusal
        // points at that field.
        return folder.empty() ? Refusal::field(Description) : Refusal();
    }
};

// Each side is either the current source, meaning the staging folder, or a snapshot folder that
// the author names.
class ComparisonDialog : public EditorDialog {
public:
    explicit ComparisonDialog(EditorHost& host) : EditorDialog(host, "スナップショットの比較") {}

private:
    enum Item { Output = 1272, PickOutput = 1646, SkipUnmatched = 1078, ByMeaning = 1079, ScenarioData = 1080 };

    /// One of the two things that are compared.
    struct Side {
        // Holds the control ids and messages of one side, so that layout, checks and folder lookup
        // run the same code for both.
        const char* caption;
        int source;
        int snapshot;
        int folder;
        int pick;
        const char* noFolder;
        const char* noList;
    };
    static constexpr Side kBase{"オリジナル",
                                1585,
                                1596,
                                1270,
                                1624,
                                "オリジナルのスナップショットを選択して下さい",
                                "オリジナルのスナップショットリストがみつかりません。"};
    static constexpr Side kOther{"比較対象",
                                 1607,
                                 1611,
                                 1271,
                                 1636,
                                 "比較対象のスナップショットを選択して下さい",
                                 "比較対象のスナップショットリストがみつかりません。"};

    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) {
            // Only the first dropped path is used, and a drop that hits none of the three fields
            // changes nothing.
            const int target = dropTarget(*this, drop, {kBase.folder, kOther.folder, Output});
            if (target > 0)
                setText(target, drop.paths.front());
            return true;
        });
        return column(sideGroup(kBase), sideGroup(kOther),
                      group("差異のあるオリジナルをコピーするフォルダ",
                            pickerField(edit(Output).grow(), PickOutput,
                                        [this] { browse(Output, "出力先フォルダの選択", text(Output)); })),
                      checkBox(SkipUnmatched, "比較対象にないファイルは無視する（取り出さない）"),
                      checkBox(ByMeaning, "意味を比較する（厳密に同値を比較せず、ヘッダや空行を無視します)"),
                      checkBox(ScenarioData, "PLNの代わりにSCEを出力する"));
    }

    Layout sideGroup(const Side& side) {
        // The picker keeps a reference to `side` after this method has returned. That works
        // because kBase and kOther are static; a local Side passed here would dangle.
        const auto pick = [this, &side] {
            // Browsing starts in the backup folder whatever the field holds, unlike the output
            // picker, which starts from its current text.
            browse(side.folder, "スナップショットの選択", stagingFolder() + "backup\\");
        };
        return group(side.caption, row(radio(side.source, "現在のソース"), radio(side.snapshot, "スナップショット")),
                     pickerField(edit(side.folder).grow(), side.pick, pick).enabledBy(side.snapshot));
    }

    void onInit() override {
        // The unary plus turns the enumerators into int; a braced list in a range-for needs
        // elements of one type. The defaults compare the current source with a snapshot.
        for (const int id : {kBase.source, kOther.snapshot, +SkipUnmatched, +ByMeaning})
            check(id);
    }

    void browse(int id, const char* title, const FCString& start) {
        if (FCPathName folder; folder.browseFolder(hwnd, CSIDL_DESKTOP, title, BIF_RETURNONLYFSDIRS, start))
            setText(id, folder);
    }

    FCString stagingFolder() const { return project().paths().getProjectPath(ProjectFolder::Staging); }
    FCString folderOf(const Side& side) const {
        // With the source radio on, text left in the folder field has no effect.
        return isChecked(side.source) ? stagingFolder() : folderPath(text(side.folder));
    }

    Refusal checkSides() const {
        for (const Side& side : {kBase, kOther}) {
            if (isChecked(side.snapshot) && !hasText(side.folder))
                return {side.noFolder, side.folder};
            if (isChecked(side.snapshot) && !isSnapshot(folderOf(side)))
                return {side.noList, side.folder};
        }
        // Two sides that are both set to the current source resolve to the staging folder and are
        // refused here, although neither fails the checks above.
        return folderOf(kBase) == folderOf(kOther) ? "オリジナルと比較対象が同じです。" : Refusal();
    }

    // The names come from the original side alone: from the snapshot in its folder, or from the
    // file nodes of the chart when the current source is chosen.
    std::vector<FCString> baseNames() const {
        if (isChecked(kBase.snapshot))
            return snapshotNames(folderOf(kBase));
        std::vector<FCString> names;
        for (const UxChartNode* node : project().chart().find(collectNodes(project(), NodeFilter::Files)))
            names.push_back(node->name);
        return names;
    }

    Refusal accept() override {
        if (!hasText(Output))
            return {"コピー先フォルダを指定して下さい", Output};
        if (isChecked(ScenarioData) && !isChecked(kBase.source)) {
            infoBox(hwnd, "コピー対象をSCEにできるのは、\nオリジナルが「現在のソース」の時だけです。");
            // The box above has already explained the problem, so the refusal carries no text of
            // its own.
            return Refusal::told();
        }
        const FCString output = folderPath(text(Output));
        // Must be read before ensureFolder() creates the folder, because collect() uses it to
        // decide whether a cancelled run may delete the output.
        const bool isNew = !isFolder(output);
        const FCString question = "コピー先フォルダ\n" + output + "\nがありません。作成してもよろしいですか？";
        // The question comes up only for a missing folder. Answering no and failing to create it
        // end in the same refusal.
        if (isNew && !(askYesNo(hwnd, question, "コピー先フォルダの作成確認") && ensureFolder(output)))
            return {"コピー先フォルダがみつかりません。", Output};
        if (const Refusal refusal = checkSides())
            return refusal;
        // ByMeaning is passed inverted: its default, checked, gives false here.
        const SnapshotComparison comparison{
            baseNames(),           folderOf(kBase),        folderOf(kOther), output, isChecked(SkipUnmatched),
            !isChecked(ByMeaning), isChecked(ScenarioData)};
        if (comparison.names.empty())
            return "オリジナルのPLNがありません";
        // A cancelled job is no refusal, so accept() succeeds either way.
        collect(comparison, isNew);
        return {};
    }

    void collect(const SnapshotComparison& comparison, bool outputIsNew) {
        DialogProgress progress(hwnd);
        if (collectChangedFiles(project().paths(), comparison, progress) == JobResult::Done)
            return;
        const FCString cancelled = "スナップショットの比較がキャンセルされました。";
        infoBox(hwnd, outputIsNew ? cancelled + "\n出力フォルダは削除されます。" : cancelled,
                "スナップショット比較の中断");
        // Only a folder that was new to this run is removed; one that existed before may hold the
        // author's other files.
        if (outputIsNew)
            FCFileUty::remove(comparison.outputFolder, true);
    }
};

}  // namespace

// An empty result does not prove that a snapshot was written: a dismissed dialog and a declined
// overwrite return one too.
NodeList takeSnapshot(ChartHost& host) {
    const HWND owner = host.mainWindow();
    SnapshotDialog dialog(host);
    if (dialog.doModal(owner) != IDOK)
        return {};
    const FCString& folder = dialog.folder;
    // An existing folder is removed before writing, so that files of the earlier snapshot do not
    // mix with the new ones. If it cannot be removed, nothing is written.
    if (isFolder(folder) &&
        !(askYesNo(owner, folder + "\n存在しています。上書きしてもよろしいですか？", "上書き確認") &&
          FCFileUty::remove(folder, false)))
        return {};
    DialogProgress progress(owner);
    const SnapshotOutcome outcome = writeSnapshot(host.project(), folder, progress);
    // Cancellation is reported first; the list of uncopied files is shown only for a run that was
    // not cancelled.
    if (outcome.result == JobResult::Cancelled) {
        infoBox(owner, "スナップショットの作成がキャンセルされました。\nスナップショットフォルダは削除されます。",
                "スナップショット作成の中断");
    } else if (!outcome.uncopied.empty()) {
        FCString text = "次のPLNはコピーできなかったため、スナップショットに含まれていません。";
        for (const UxChartNode* node : host.project().chart().find(outcome.uncopied))
            text += "\n" + node->name;
        infoBox(owner, text);
    }
    return outcome.uncopied;
}

void compareSnapshots(ChartHost& host) {
    // The result of doModal() can be dropped because accept() has done the work.
    ComparisonDialog(host).doModal(host.mainWindow());
}

/*
 * Builds a modal window that collects three table files, an output folder, a thumbnail size and
 * optional mark pictures, then runs a sub-thumbnail job from them. Two constant tables of FileRow
 * drive both ends: layout() makes a chooser from each row, and accept() reads the same rows back
 * by index into a SubThumbnailJob. The job checks itself before makeSubThumbnails() starts, and
 * the paths that failed come back as the refusal's message. onInit() fills in the default folder
 * and size at each opening.
 */
#include "editor/sysscreen/cg_mode_thumbnail_dialog.h"

#include "editor/model/analysis/cg_mode.h"
#include "editor/model/assets/cg_mode_thumbnails.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

/// A table file, or a mark picture: its items and its chooser.
struct FileRow {
    int check;  ///< kNoItem for the tables
    int path;
    int button;
    const char* caption;
    const char* title;
    const char* filter;
};

// accept() takes these rows by position as the first three members of the job, so a new order here
// would hand it the wrong tables.
constexpr FileRow kTables[] = {
    {kNoItem, 1270, 1625, "グループ定義ファイル", "グループ定義ファイルの指定",
     "グループ定義ファイル,*.txt,全てのファイル,*.*"},
    {kNoItem, 1271, 1636, "サムネール定義ファイル", "サムネール定義ファイルの指定",
     "サムネール定義ファイル,*.txt,全てのファイル,*.*"},
    {kNoItem, 1272, 1646, "レイアウト定義ファイル", "レイアウト定義ファイルの指定",
     "レイアウト定義ファイル,*.txt,全てのファイル,*.*"},
};

/// In the order of the item kinds.
constexpr FileRow kMarks[SubThumbnailJob::kKinds] = {
    {1082, 1274, 1648, "chara", "キャラ用マークファイルの指定",
     "chara合成用マーク,*.zup;*.png;*.bmp,全てのファイル,*.*"},
    {1083, 1275, 1649, "CG", "CG用マークファイルの指定", "CG合成用マーク,*.zup;*.png;*.bmp,全てのファイル,*.*"},
    {1084, 1276, 1650, "DLT", "DLT用マークファイルの指定", "DLT合成用マーク,*.zup;*.png;*.bmp,全てのファイル,*.*"},
    {1085, 1277, 1651, "MPG", "MPG用マークファイルの指定", "音無MPG合成用マーク,*.zup;*.png;*.bmp,全てのファイル,*.*"},
    {1086, 1278, 1652, "movie", "ムービー用マークファイルの指定",
     "MPG合成用マーク,*.zup;*.png;*.bmp,全てのファイル,*.*"},
};

class SubThumbnailDialog : public EditorDialog {
public:
    explicit SubThumbnailDialog(EditorHost& host) : EditorDialog(host, "標準ＣＧモード用サブサムネールの作成") {}

private:
    enum Item { Output = 1273, PickOutput = 1647, Width = 1792, Height = 1444 };

    Layout layout() override {
        Layout content = column();
        for (const FileRow& table : kTables)
            content.add(group(table.caption, chooser(table, edit(table.path).chars(48).grow())));
        content.add(group("出力先フォルダ", pickerField(edit(Output).grow(), PickOutput,
                                                        [this] { browseFolderToItem(*this, Output, false, false); })));
        content.add(group("出力サイズ", row(number(Width), "×", number(Height))));
        Layout marks = grid();
        for (const FileRow& mark : kMarks)
            marks.add(
                row(checkBox(mark.check, mark.caption), chooser(mark, edit(mark.path).grow()).enabledBy(mark.check)));
        content.add(group("合成用マーク画像(出力サムネールの0,0へ合成)", std::move(marks)));
        return content;
    }
    Layout closingRow() override { return okCancel("出力", "キャンセル"); }

    Layout chooser(const FileRow& file, Layout field) {
        // The callback keeps a reference to the row and runs after layout() has returned, so the
        // row must have static storage, as kTables and kMarks do. Browsing starts from the path
        // already typed, or from the project's root folder when the field is blank.
        return pickerField(std::move(field), file.button, [this, &file] {
            browseFileToItem(
                *this, file.path, {file.title, file.filter, "", PathBase::None},
                hasText(file.path) ? text(file.path) : project().paths().getProjectPath(ProjectFolder::Root));
        });
    }

    void onInit() override {
        setText(Output, project().paths().toGamePath("res\\g\\sy\\tn\\"));
        setInt(Width, SubThumbnailJob::kDefaultSize.cx);
        setInt(Height, SubThumbnailJob::kDefaultSize.cy);
    }

    /// The dialog stays open, to run again.
    Refusal accept() override {
        SubThumbnailJob job{text(kTables[0].path),
                            text(kTables[1].path),
                            text(kTables[2].path),
                            text(Output),
                            {textInt(Width), textInt(Height)}};
        // The index is the item kind itself, so kMarks[3], the MPG row, fills job.marks[3]. A mark
        // whose box is clear is left as the job was created, even when a path stands in its field.
        for (int kind = 0; kind < SubThumbnailJob::kKinds; ++kind) {
            if (isChecked(kMarks[kind].check))
                job.marks[kind] = text(kMarks[kind].path);
        }
        // The job is checked before the progress window exists, so a refused one never reaches
        // makeSubThumbnails().
        if (const FCString refusal = job.refusal(); !refusal.empty())
            return refusal;
        DialogProgress progress(hwnd);
        const std::vector<FCString> failures = makeSubThumbnails(project(), job, progress);
        if (failures.empty())
            return Refusal::stayOpen();
        FCString message = "次のサブサムネールは出力できませんでした。\n";
        for (const FCString& path : failures)
            message.append(path).append("\n");
        return message;
    }
};

}  // namespace

void openSubThumbnailDialog(EditorHost& host, HWND owner) {
    // A null owner falls back to the main window, so that the dialog is modal to something.
    SubThumbnailDialog(host).doModal(owner ? owner : host.mainWindow());
}

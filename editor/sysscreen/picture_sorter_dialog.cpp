/*
 * Takes files dropped on a window and hands their paths to `sortEventPictures`, which does the
 * sorting. The window has no control but its closing button: the hint is first the instruction,
 * then the progress, then the report.
 */
#include "editor/sysscreen/picture_sorter_dialog.h"

#include "editor/model/assets/picture_sorter.h"
#include "editor/widgets/editor_dialog.h"

namespace {

class PictureSorterDialog : public EditorDialog {
public:
    explicit PictureSorterDialog(EditorHost& host) : EditorDialog(host, "イベント画像の振り分け") {}

private:
    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) {
            sort(drop.paths);
            return true;
        });
        return Layout();
    }
    Layout closingRow() override { return row(spacer(), button(IDCANCEL, "終了")); }
    int hintLines() const override { return 4; }

    void onInit() override {
        hint("ここに振り分けたい画像データをドロップして下さい。\n現在、４桁の.zup / .mpg / .dlt が振り分け対象です。");
    }

    void sort(const std::vector<FCString>& files) {
        // The callback puts each name it is given into the hint, and the report then replaces the
        // last of them.
        const SortedPictures sorted =
            sortEventPictures(project().paths(), files, [this](const FCString& name) { hint(name + "の処理中..."); });
        hint(sorterReport(sorted));
        // The pane opens only when something failed; otherwise the report in the hint is all there
        // is.
        if (!sorted.failures.empty())
            host().showHelpPane({"HELP", sorterFailureList(sorted)});
    }
};

}  // namespace

void openPictureSorter(EditorHost& host, HWND owner) {
    PictureSorterDialog(host).doModal(owner ? owner : host.mainWindow());
}

/*
 * Shows the hits of a search in a modal list and returns the one that was chosen. Rows are
 * appended in the order of the hits, so a row number is an index into them. `onOk` alone sets
 * `chosen`, a pointer into the caller's hits, which must stay alive and unchanged while the result
 * is in use.
 */
#include "editor/widgets/search_results.h"

#include "editor/model/project/chart.h"
#include "editor/widgets/boxes.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/list_view.h"

namespace {

class SearchResultDialog : public LayoutDialog {
public:
    SearchResultDialog(const Chart& chart, const SearchHits& hits, TextView caption, HitColumns columns)
        : LayoutDialog(caption), chart_(chart), hits_(hits), columns_(columns) {}

    const UxSCVSearch* chosen = nullptr;

private:
    enum Item { List = 1490 };

    Layout layout() override {
        return column(listView(List).chars(80).lines(12).style(LVS_SINGLESEL).focused(), okCancel());
    }

    void onInit() override {
        const bool all = columns_ == HitColumns::All;
        list_.attach(hwnd, List);
        list_.enableGridLines();
        // `NodeAndText` hides the line and command columns with a width of 0, so each row has the
        // same four cells in both modes.
        list_.insertColumns(
            {{"ノード名", 120}, {"行数", all ? 48 : 0}, {"CMD", all ? 120 : 0}, {"説明", all ? 200 : 360}});
        for (const UxSCVSearch& hit : hits_) {
            // A hit whose node is not in the chart is still listed, with an empty name, which
            // keeps rows and hits in step.
            const UxChartNode* node = chart_.find(hit.node);
            list_.appendRow(
                {node ? node->name : FCString(), FCString::format("%d", hit.line), commandName(hit.type), hit.text});
        }
        list_.selectItem(0);
    }

    bool onOk() override {
        const int row = list_.nextSelected();
        chosen = row >= 0 ? &hits_[row] : nullptr;
        return requireChoice(hwnd, chosen != nullptr);
    }

    void onDoubleClick(int) override {
        if (list_.nextSelected() >= 0 && onOk())
            end(IDOK);
    }

    const Chart& chart_;
    const SearchHits& hits_;
    HitColumns columns_;
    UxListViewControl list_;
};

}  // namespace

const UxSCVSearch* showSearchResults(HWND owner, const Chart& chart, const SearchHits& hits, TextView caption,
                                     HitColumns columns) {
    SearchResultDialog dialog(chart, hits, caption, columns);
    dialog.doModal(owner);
    return dialog.chosen;
}

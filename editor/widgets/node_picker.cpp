#include "editor/widgets/node_picker.h"

#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/list_view.h"

namespace {

class NodePicker : public LayoutDialog {
public:
    NodePicker(const Chart& chart, const NodeList& nodes)
        : LayoutDialog("ノードの検索"), chart_(chart), nodes_(nodes) {}

    NodeSerial chosen = kNoNode;

private:
    enum Item { Name = 1270, NameGroup = 1730, List = 1490 };
    enum Column { NameColumn, TitleColumn };

    Layout layout() override {
        return column(group(NameGroup, "ノード名", edit(Name).grow().focused()),
                      listView(List).chars(56).lines(14).style(LVS_OWNERDATA | LVS_SINGLESEL),
                      okCancel("OK", "閉じる"));
    }

    void onInit() override {
        list_.attach(hwnd, List);
        list_.insertColumns({{"ノード名", 120}, {"説明", 120}});
        list_.setSource([this](int row, int column, UxLVCDATA& cell) {
            if (const UxChartNode* node = row < std::ssize(shown_) ? chart_.find(shown_[row]) : nullptr)
                cell.text = column == NameColumn ? node->name : node->titleText();
        });
        filter();
    }

    void onResized() override { list_.setColumnWidth(TitleColumn, LVSCW_AUTOSIZE_USEHEADER); }

    void onChange(int id) override {
        if (id == Name)
            filter();
    }

    void filter() {
        const std::string start = sjis::toUpper(text(Name));
        shown_.clear();
        for (const UxChartNode* node : chart_.find(nodes_)) {
            if (sjis::toUpper(node->name).starts_with(start))
                shown_.push_back(node->serial());
        }
        list_.clearSelection();
        list_.setItemCount(static_cast<int>(shown_.size()));
        if (!shown_.empty())
            list_.selectItem(0);
        onResized();
    }

    std::optional<LRESULT> onNotify(NMHDR& notification) override {
        if (notification.code == LVN_KEYDOWN && reinterpret_cast<NMLVKEYDOWN&>(notification).wVKey == VK_BACK)
            focusItem(Name);
        return std::nullopt;
    }

    bool onOk() override {
        const int row = list_.nextSelected();
        if (row < 0)
            focusItem(shown_.empty() ? Name : List);
        else
            chosen = shown_[row];
        return row >= 0;
    }

    void onDoubleClick(int) override {
        if (onOk())
            end(IDOK);
    }

    const Chart& chart_;
    const NodeList& nodes_;
    NodeList shown_;
    UxListViewControl list_;
};

}  // namespace

UxChartNode* pickNodeFromList(HWND owner, const Project& project, const NodeList& nodes) {
    NodePicker picker(project.chart(), nodes);
    picker.doModal(owner);
    return project.chart().find(picker.chosen);
}

UxChartNode* pickNode(HWND owner, const Project& project) {
    return pickNodeFromList(owner, project, collectNodes(project, NodeFilter::Files));
}

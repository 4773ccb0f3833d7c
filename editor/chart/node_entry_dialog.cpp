/*
 * Shows one node and its direct children in a modal tree and turns the chosen item back into a
 * chart node. The items carry serials, not pointers: the dialog stores the serial on OK, and
 * chooseNodeEntry looks it up in the chart once the dialog has closed.
 */
#include "editor/chart/node_entry_dialog.h"

#include "editor/model/project/chart.h"
#include "editor/widgets/boxes.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/tree_view.h"

namespace {

class NodeEntryDialog : public LayoutDialog {
public:
    explicit NodeEntryDialog(const UxChartNode& node) : LayoutDialog("ノードの選択"), node_(node) {}

    // Stays kNoNode until onOk stores a serial.
    NodeSerial chosen = kNoNode;

private:
    enum Item { Tree = 1774 };

    Layout layout() override { return column(treeView(Tree).chars(36).lines(14), button(IDOK, "OK").centered()); }

    void onInit() override {
        tree_.attach(hwnd, Tree);
        const HTREEITEM top = tree_.insertRoot(node_.name, true);
        // The tree is one level deep, so grandchildren cannot be chosen here. onOk reads the
        // serial back from the item data.
        for (const UxChartNode* child : node_.children())
            tree_.setItemData(tree_.insertItem(child->name, top), child->serial());
        tree_.expand(top);
    }

    bool onOk() override {
        const HTREEITEM selection = tree_.getSelection();
        if (!requireChoice(hwnd, selection != nullptr))
            return false;
        // The top item carries no node: choosing it chooses none.
        chosen = static_cast<NodeSerial>(tree_.getItemData(selection));
        return true;
    }

    const UxChartNode& node_;
    FCTreeViewControl tree_;
};

}  // namespace

UxChartNode* chooseNodeEntry(EditorHost& host, const UxChartNode* node) {
    const Chart& chart = host.project().chart();
    const UxChartNode& parent = node ? *node : chart.root();
    if (!parent.hasChildren())
        return nullptr;
    NodeEntryDialog dialog(parent);
    return dialog.doModal(host.mainWindow()) == IDOK ? chart.find(dialog.chosen) : nullptr;
}

/*
 * Lets the author pick a scene in a modal dialog built around a NodeFilterField. The dialog passes
 * its events on to the field and keeps the serial of the chosen node, which is looked up in the
 * chart after it closes.
 */
#include "editor/widgets/node_picker.h"

#include "editor/widgets/boxes.h"
#include "editor/widgets/node_filter.h"

namespace {

class NodePicker : public LayoutDialog {
public:
    // The callback refers to the caller's list, which must therefore live as long as the picker.
    NodePicker(const Chart& chart, const NodeList& nodes)
        : LayoutDialog("ノードの検索"), field_(*this, chart, [&nodes] { return nodes; }) {}

    NodeSerial chosen = kNoNode;

private:
    Layout layout() override { return column(field_.layout(), okCancel("OK", "閉じる")); }
    void onInit() override { field_.onInit(); }
    void onResized() override { field_.onResized(); }

    std::optional<LRESULT> onNotify(NMHDR& notification) override {
        field_.onNotify(notification);
        return std::nullopt;
    }

    bool onOk() override {
        // A selected row is taken even while the name has the focus.
        if (const UxChartNode* node = field_.selectedNode()) {
            chosen = node->serial();
            return true;
        }
        // Enter in the name goes on to the list that it narrows.
        if (GetFocus() == item(NodeFilterField::Name)) {
            focusItem(NodeFilterField::List);
            return false;
        }
        return requireChoice(hwnd, false);
    }

    void onDoubleClick(int) override {
        // The check comes first, so that a double click without a selected row does not set off
        // onOk's handling of a missing choice.
        if (field_.selectedNode() && onOk())
            end(IDOK);
    }

    NodeFilterField field_;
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

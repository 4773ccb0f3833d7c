/*
 * Keeps a tree control, the chart's nodes, the memo pane and the chart view in step. Item data
 * leads from a tree item to a node's serial, and items_ leads from the serial back to the item;
 * nodes are looked up by serial each time they are needed. Selecting in the tree and selecting in
 * code both end in makeCurrent, and the tree's notification then tells the chart view which level
 * to show. create must run before the other operations that use the control, and a chart that has
 * been replaced needs rebuild.
 */
#include "editor/chart/node_tree.h"

#include "lib/core/ui/dialog.h"

namespace {

constexpr int kItemHeight = 16;

}  // namespace

// A node "a01" with the title "Dawn" gives its kind, then " : a01; Dawn". The root has no kind in
// front, and a title that is empty or repeats the name is left out.
FCString nodeDescription(const UxChartNode& node) {
    const FCString title = node.titleText();
    const FCString description =
        node.parent() ? FCString(UxChartNode::kindName(node.flags)) + " : " + node.name : node.name;
    return title.empty() || title == node.name ? description : description + "; " + title;
}

void NodeTree::create(HWND parent) {
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_DLGFRAME | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    loadControlClasses();
    CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "", kStyle, 0, 0, 0, 0, parent, reinterpret_cast<HMENU>(kControlId),
                    nullptr, nullptr);
    tree_.attach(parent, kControlId);
    tree_.send(WM_SETFONT, reinterpret_cast<WPARAM>(uiFont()));
    tree_.send(TVM_SETITEMHEIGHT, kItemHeight);
    memo_.create(parent);
    rebuild();
}

void NodeTree::rebuild() {
    // Takes the memo and the Current flag off the old node while its serial can still be looked
    // up.
    makeCurrent(nullptr);
    tree_.disableRedraw();
    // Deleting items makes the control move its selection. The flag has onNotify ignore that, so
    // no node is made current halfway through.
    deleting_ = true;
    tree_.deleteItem(TVI_ROOT);
    deleting_ = false;
    items_.clear();

    UxChartNode& root = chart().root();
    bind(root, tree_.insertRoot(root.name));
    // Parents have to come before their children here, because insertItem skips a node whose
    // parent has no item yet.
    for (const UxChartNode* node : root.descendants())
        insertItem(*node);
    tree_.expand(itemOf(root));
    tree_.enableRedraw();
    chartPane_->resetChart();
    makeCurrent(&root);
}

void NodeTree::refreshChart() {
    chartPane_->redrawChart();
    InvalidateRect(window(), nullptr, TRUE);
}

void NodeTree::onNotify(const NMHDR& header) {
    if (header.code == TVN_SELCHANGEDA && !deleting_) {
        onSelectionChanged();
    } else if (header.code == TVN_ENDLABELEDITA) {
        // The control passes a null text when label editing was cancelled; the node then keeps its
        // name.
        const TVITEMA& item = reinterpret_cast<const NMTVDISPINFOA&>(header).item;
        if (UxChartNode* node = nodeOf(item.hItem); node && item.pszText)
            renameNode(*node, item.pszText);
    }
}

void NodeTree::onSelectionChanged() {
    UxChartNode* node = selectedNode();
    if (!node)
        return;
    // Does nothing when the node is current already, which is what ends the round trip that starts
    // with the select call in makeCurrent.
    selectChartNode(node);
    if (node->parent())
        chartPane_->showLevel(*node->parent(), node);
    else
        chartPane_->showLevel(*node, nullptr);
}

// Because a serial is kept and not a pointer, a node that has left the chart yields null here.
UxChartNode* NodeTree::currentNode() const {
    return chart().find(current_);
}

UxChartNode* NodeTree::selectedNode() {
    return nodeOf(tree_.getSelection());
}

UxChartNode* NodeTree::nodeAt(POINT position) const {
    return nodeOf(tree_.hitTest(position.x, position.y));
}

POINT NodeTree::selectionPosition() {
    RECT item{};
    // Asks for the rectangle of the label alone: one from 20 to 80 across gives an x of 50 before
    // the conversion to the screen. With nothing selected the rectangle stays empty, and the
    // result is the corner of the client area.
    TreeView_GetItemRect(window(), tree_.getSelection(), &item, TRUE);
    POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(window(), &middle);
    return middle;
}

void NodeTree::selectChartNode(UxChartNode* node) {
    if (!node)
        node = &chart().root();
    if (node->serial() != current_)
        makeCurrent(node);
}

// Null leaves no node current, with an empty status bar. rebuild and removeNode use that state
// while nodes and items are going away.
void NodeTree::makeCurrent(UxChartNode* node) {
    if (UxChartNode* old = currentNode()) {
        old->set(UxChartNode::Current, false);
        chartPane_->redrawNode(*old);
    }
    memo_.switchNodeMemo(node);
    // Must be set before the tree selection below: the resulting notification comes back through
    // selectChartNode, which compares against this serial and would otherwise enter makeCurrent
    // again.
    current_ = node ? node->serial() : kNoNode;
    host_.setStatusText(node ? nodeDescription(*node) : FCString());
    if (!node)
        return;
    node->set(UxChartNode::Current, true);
    tree_.select(itemOf(*node));
    chartPane_->redrawNode(*node);
}

UxChartNode* NodeTree::addNodeItem(UxChartNode& parent, const FCString& name, FCPoint position,
                                   std::optional<std::uint32_t> flags) {
    UxChartNode* node = parent.addChild(name, position.x, position.y, flags);
    if (node) {
        insertItem(*node);
        host_.project().markModified();
    }
    return node;
}

UxChartNode* NodeTree::addNodeAtSelection(const FCString& name, FCPoint position, std::optional<std::uint32_t> flags) {
    UxChartNode* selected = selectedNode();
    return addNodeItem(selected ? *selected : chart().root(), name, position, flags);
}

// Differs from addNodeAtSelection in using the parent of the selection, so the new node becomes a
// sibling. The root has no parent and takes the node itself.
UxChartNode* NodeTree::createNodeAtSelection(const FCString& name, FCPoint position,
                                             std::optional<std::uint32_t> flags) {
    const UxChartNode* selected = selectedNode();
    return addNodeItem(selected && selected->parent() ? *selected->parent() : chart().root(), name, position, flags);
}

// When the name is already in the node the assignment changes nothing, but the item, the chart and
// the status bar still catch up.
void NodeTree::renameNode(UxChartNode& node, const FCString& name) {
    node.name = name;
    tree_.setItemText(itemOf(node), name);
    chartPane_->redrawNode(node);
    if (node.serial() == current_)
        host_.setStatusText(nodeDescription(node));
    host_.project().markModified();
}

void NodeTree::removeNode(UxChartNode& node) {
    host_.project().markModified();
    // The memo pane and current_ must let go of the node before it is destroyed.
    makeCurrent(nullptr);
    // The root itself stays: it is emptied, and the tree is built anew around it.
    if (!node.parent()) {
        node.clear();
        rebuild();
        return;
    }
    deleting_ = true;
    tree_.deleteItem(itemOf(node));
    deleting_ = false;
    node.parent()->removeChild(&node);
    // Removing the node took its descendants along, so the whole map is swept for serials that no
    // longer resolve. Before removeChild they would all still be found.
    std::erase_if(items_, [this](const auto& entry) { return !chart().find(entry.first); });
    // The control has chosen a neighbour, and the chart must show the level on which new nodes would land.
    onSelectionChanged();
    refreshChart();
}

HTREEITEM NodeTree::itemOf(const UxChartNode& node) const {
    const auto found = items_.find(node.serial());
    return found != items_.end() ? found->second : nullptr;
}

UxChartNode* NodeTree::nodeOf(HTREEITEM item) const {
    return chart().find(static_cast<NodeSerial>(tree_.getItemData(item)));
}

void NodeTree::bind(const UxChartNode& node, HTREEITEM item) {
    if (!item)
        return;
    tree_.setItemData(item, node.serial());
    items_[node.serial()] = item;
}

// The root has no parent to dereference and is bound in rebuild instead.
void NodeTree::insertItem(const UxChartNode& node) {
    if (const HTREEITEM parent = itemOf(*node.parent()))
        bind(node, tree_.insertItem(node.name, parent, TVI_LAST, node.has(UxChartNode::Container)));
}

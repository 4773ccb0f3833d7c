/*
 * Wraps the messages of a tree view and keeps a cursor, `current`, for callers that build or walk
 * a tree step by step. Insertions and most look-ups pass their result through `visit`, which moves
 * the cursor, and `orCurrent` puts it in place of a null argument. Look-ups that seem harmless can
 * therefore change where the next insertion with a null parent goes.
 */
#include "lib/core/ui/tree_view.h"

namespace {

constexpr int kTextCapacity = 8192;

}  // namespace

LRESULT FCTreeViewControl::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A blocked character is swallowed here, so it never reaches the control's search by typing.
    // The range check comes first because WM_CHAR can carry codes beyond the 256 bits.
    if (message == WM_CHAR && wParam < blockedChars.bitCount() && blockedChars.get(wParam))
        return 0;
    return UxViewControl::windowProc(window, message, wParam, lParam);
}

HTREEITEM FCTreeViewControl::related(HTREEITEM item, UINT relation) const {
    return reinterpret_cast<HTREEITEM>(send(TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM FCTreeViewControl::visit(HTREEITEM found) {
    // A look-up that finds nothing leaves `current` where it was, so a walk that runs off the end
    // stays on its last item.
    if (found)
        current = found;
    return found;
}

HTREEITEM FCTreeViewControl::insert(TextView text, HTREEITEM parentItem, HTREEITEM after,
                                    std::optional<bool> hasChildren) {
    std::string caption(text);
    TVINSERTSTRUCTA insertion{.hParent = parentItem, .hInsertAfter = after ? after : TVI_LAST};
    // Without TVIF_CHILDREN the control works out from the actual children whether to draw a
    // button; with it, the caller's `cChildren` decides.
    insertion.item.mask = TVIF_TEXT | (hasChildren ? TVIF_CHILDREN : 0);
    insertion.item.pszText = caption.data();
    insertion.item.cChildren = hasChildren.value_or(false);
    return visit(reinterpret_cast<HTREEITEM>(send(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insertion))));
}

HTREEITEM FCTreeViewControl::insertRoot(TextView text, bool) {
    // The control itself keeps count of a top-level item's children.
    return insert(text, nullptr, TVI_LAST, std::nullopt);
}

HTREEITEM FCTreeViewControl::insertItem(TextView text, HTREEITEM parentItem, HTREEITEM after, bool hasChildren) {
    // When `current` is null too, the null parent makes this a top-level item.
    return insert(text, orCurrent(parentItem), after, hasChildren);
}

HTREEITEM FCTreeViewControl::insertAfter(TextView text, HTREEITEM item, bool hasChildren) {
    const HTREEITEM sibling = orCurrent(item);
    // A top-level sibling has a null parent, which puts the new item at the top level as well.
    return sibling ? insert(text, related(sibling, TVGN_PARENT), sibling, hasChildren) : nullptr;
}

bool FCTreeViewControl::deleteItem(HTREEITEM item) {
    // The control would take a null item for the whole tree.
    if (!orCurrent(item) || !send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(orCurrent(item))))
        return false;
    // The cursor is dropped whichever item was deleted, as it may have been that item or one below
    // it.
    current = nullptr;
    return true;
}

HTREEITEM FCTreeViewControl::getRoot() const {
    return related(nullptr, TVGN_ROOT);
}

HTREEITEM FCTreeViewControl::getSelection() {
    return visit(related(nullptr, TVGN_CARET));
}

HTREEITEM FCTreeViewControl::getNextItem(HTREEITEM item, UINT relation) {
    return orCurrent(item) ? visit(related(orCurrent(item), relation)) : nullptr;
}

HTREEITEM FCTreeViewControl::findChildByNumber(int number, HTREEITEM parentItem) {
    // Each step moves `current`: it ends on the match or, after a failed search, on the last child
    // looked at. With no children it stays put.
    for (HTREEITEM child = getNextItem(parentItem, TVGN_CHILD); child; child = getNextItem(child, TVGN_NEXT)) {
        const FCString text = getItemText(child);
        // The number 0 also needs a text that begins with "0", so a text without digits does not
        // pass for it.
        if (text.toInt() == number && (number != 0 || text[0] == '0'))
            return child;
    }
    return nullptr;
}

HTREEITEM FCTreeViewControl::findByNumber(int number) {
    // Looks one level below the top-level items and does not compare those themselves. The walk
    // moves `current` even when nothing is found.
    for (HTREEITEM top = getRoot(); top; top = getNextItem(top, TVGN_NEXT))
        if (const HTREEITEM found = hasChildren(top) ? findChildByNumber(number, top) : nullptr)
            return found;
    return nullptr;
}

HTREEITEM FCTreeViewControl::hitTest(int x, int y) const {
    TVHITTESTINFO hit{.pt = {x, y}};
    ScreenToClient(control, &hit.pt);
    return reinterpret_cast<HTREEITEM>(send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

HTREEITEM FCTreeViewControl::hitTestCursor() const {
    POINT pointer{};
    GetCursorPos(&pointer);
    return hitTest(pointer.x, pointer.y);
}

HTREEITEM FCTreeViewControl::select(HTREEITEM item) {
    // This makes the old selection current, and the new one does not become so by being selected.
    const HTREEITEM previous = getSelection();
    if (item != previous)
        send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    return previous;
}

bool FCTreeViewControl::expand(HTREEITEM item, bool expanded) {
    return send(TVM_EXPAND, expanded ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item));
}

bool FCTreeViewControl::isExpanded(HTREEITEM item) const {
    TVITEMA info{.mask = TVIF_STATE, .stateMask = TVIS_EXPANDED};
    // The null test comes before `getItem`, which would read `current` instead.
    return item && getItem(item, info) && (info.state & TVIS_EXPANDED);
}

bool FCTreeViewControl::hasChildren(HTREEITEM item) const {
    TVITEMA info{.mask = TVIF_CHILDREN};
    return getItem(item, info) && info.cChildren > 0;
}

bool FCTreeViewControl::getItem(HTREEITEM item, TVITEMA& info) const {
    info.mask |= TVIF_HANDLE;
    info.hItem = orCurrent(item);
    return info.hItem && send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
}

const char* FCTreeViewControl::getItemText(HTREEITEM item) {
    // The text is cut to 8191 characters and a terminator.
    textBuffer_.resize(kTextCapacity);
    textBuffer_[0] = '\0';
    TVITEMA info{.mask = TVIF_TEXT, .pszText = textBuffer_.data(), .cchTextMax = kTextCapacity};
    return getItem(item, info) ? textBuffer_.c_str() : nullptr;
}

bool FCTreeViewControl::setItemText(HTREEITEM item, TextView text) {
    std::string caption(text);
    const TVITEMA info{.mask = TVIF_TEXT | TVIF_HANDLE, .hItem = item, .pszText = caption.data()};
    return item && send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&info));
}

LPARAM FCTreeViewControl::getItemData(HTREEITEM item) const {
    TVITEMA info{.mask = TVIF_PARAM};
    return item && getItem(item, info) ? info.lParam : 0;
}

bool FCTreeViewControl::setItemData(HTREEITEM item, LPARAM value) {
    const TVITEMA info{.mask = TVIF_PARAM | TVIF_HANDLE, .hItem = orCurrent(item), .lParam = value};
    return info.hItem && send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&info));
}

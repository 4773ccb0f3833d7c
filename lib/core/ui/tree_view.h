// The tree view, with a current item that insertions and look-ups move.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "lib/core/containers/bit_set.h"
#include "lib/core/text/string.h"
#include "lib/core/ui/view_control.h"

/// A null item stands for `current`, except in `expand`, `isExpanded`, `select`, `setItemText` and `getItemData`.
class FCTreeViewControl : public UxViewControl {
public:
    LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    /// An inserted item becomes current.
    HTREEITEM insertRoot(TextView text, bool hasChildren = false);
    HTREEITEM insertItem(TextView text, HTREEITEM parentItem, HTREEITEM after = TVI_LAST, bool hasChildren = false);
    HTREEITEM insertAfter(TextView text, HTREEITEM item, bool hasChildren = false);
    /// TVI_ROOT deletes all. Afterwards no item is current.
    bool deleteItem(HTREEITEM item);

    HTREEITEM getRoot() const;
    /// An item found by these becomes current.
    HTREEITEM getSelection();
    HTREEITEM getNextItem(HTREEITEM item, UINT relation);
    /// The first child whose text reads as the number.
    HTREEITEM findChildByNumber(int number, HTREEITEM parentItem);
    /// The same among the children of all top-level items.
    HTREEITEM findByNumber(int number);
    /// Takes screen coordinates.
    HTREEITEM hitTest(int x, int y) const;
    HTREEITEM hitTestCursor() const;

    /// Returns the previous selection.
    HTREEITEM select(HTREEITEM item);
    bool expand(HTREEITEM item, bool expanded = true);
    bool isExpanded(HTREEITEM item) const;
    bool hasChildren(HTREEITEM item) const;

    /// Reads what the mask of `info` asks for.
    bool getItem(HTREEITEM item, TVITEMA& info) const;
    /// Null when there is no such item. The text lasts until the next call.
    const char* getItemText(HTREEITEM item);
    bool setItemText(HTREEITEM item, TextView text);
    LPARAM getItemData(HTREEITEM item) const;
    bool setItemData(HTREEITEM item, LPARAM value);

    HTREEITEM current = nullptr;
    /// The typed characters that the tree ignores.
    FCBit blockedChars{256};

private:
    HTREEITEM related(HTREEITEM item, UINT relation) const;
    HTREEITEM orCurrent(HTREEITEM item) const { return item ? item : current; }
    HTREEITEM visit(HTREEITEM found);
    HTREEITEM insert(TextView text, HTREEITEM parentItem, HTREEITEM after, std::optional<bool> hasChildren);

    std::string textBuffer_;
};

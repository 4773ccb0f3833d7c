// The tree beside a line editor's list: things to insert, the scene's blocks, the state, the history and search hits.
#pragma once

#include <array>

#include "editor/model/scene/reuse_index.h"
#include "lib/core/system/geometry.h"
#include "lib/core/ui/tree_view.h"

class QuilletEditView;

class TreePane : public FCTreeViewControl {
public:
    static constexpr int kId = 1502;

    /// The top entries, in their order.
    enum Branch { Palette, Reuse, Macros, Blocks, LineStatus, History, Search, BranchCount };

    explicit TreePane(QuilletEditView& view) : view_(view) {}

    /// With `singleExpand`, opening a branch closes the others.
    void create(bool singleExpand);

    void refreshPaletteMacros();
    void refreshHistoryEntries();
    void showLineStatus(int row, bool open);
    /// Each entry begins with the row that it leads to.
    void showSearchResults(const std::vector<FCString>& entries, bool open = true);

    /// Points are in screen coordinates.
    void onContextMenu(FCPoint point);
    void dropRows(FCPoint point, int firstRow);
    std::optional<LRESULT> onNotify(NMHDR& notification) override;

    HTREEITEM itemOf(Branch branch) const { return branches_[branch]; }

private:
    enum class Gesture { Click, DoubleClick, Enter };

    void buildPalette();
    void clearBranch(Branch branch);
    void fillBranch(Branch branch, const std::vector<FCString>& entries);
    void expandBranch(Branch branch);
    void rebuildReuseIndex();

    /// BranchCount for no item.
    Branch branchOf(HTREEITEM item);
    const ReuseEntry* reuseEntryOf(HTREEITEM item);

    bool onKey(int key, unsigned modifiers);
    void choose(HTREEITEM item, Gesture gesture);
    void chooseBranch(Branch branch, Gesture gesture);
    void insertEntry(HTREEITEM item, Branch branch);

    QuilletEditView& view_;
    bool singleExpand_ = false;
    std::array<HTREEITEM, BranchCount> branches_{};
    std::vector<ReuseGroup> reuseGroups_;  // the items under Reuse point to their entries
};

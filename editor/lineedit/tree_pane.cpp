/*
 * Runs the tree beside the line list: fixed top-level branches whose entries are refilled on
 * demand from the scene, the project or a search. Mouse and key notifications arrive in onNotify
 * and become a gesture on an item; choose then finds the item's branch and opens it, jumps to a
 * row or inserts an entry. The branches_ handles made by buildPalette identify the branches
 * everywhere, so they must stay in place while their children come and go.
 */
#include "editor/lineedit/tree_pane.h"

#include <algorithm>

#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/lineedit/line_clipboard.h"
#include "editor/lineedit/view_command.h"
#include "editor/lineedit/view_menus.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/line_state.h"
#include "editor/model/scene/scene_reports.h"
#include "editor/widgets/editor_messages.h"
#include "editor/widgets/list_picker.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/dialog.h"

namespace {

// Indexed by Branch, so the titles must stand in the order of the enumerators.
constexpr const char* kBranchTitles[TreePane::BranchCount] = {
    "コマンドパレット",   "> コマンドの再利用", "> マクロ", "> ブロック一覧",
    "> ラインステータス", "> 編集履歴",         "> 検索"};

// Keys that onKey handles itself also arrive as characters, on which a tree view would beep or
// start its incremental search.
constexpr char kCommandCharacters[] = "\t\r\x1B Tt";
constexpr int kMaxStatusEntries = 24;

}  // namespace

void TreePane::create(bool singleExpand) {
    // Remembered for expandBranch, which has to close the other branches itself when a branch is
    // opened by code.
    singleExpand_ = singleExpand;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_FULLROWSELECT | TVS_TRACKSELECT | TVS_SHOWSELALWAYS |
                        (singleExpand ? TVS_SINGLEEXPAND : 0);
    attachWindow(view_.handle, CreateWindowExA(0, WC_TREEVIEWA, "", style, 0, 0, 0, 0, view_.handle,
                                               reinterpret_cast<HMENU>(kId), GetModuleHandleA(nullptr), nullptr));
    send(WM_SETFONT, reinterpret_cast<WPARAM>(uiFont()));
    for (const char character : std::string_view(kCommandCharacters))
        blockedChars.set(character);
    buildPalette();
}

void TreePane::buildPalette() {
    for (int branch = 0; branch < BranchCount; ++branch)
        branches_[branch] = insertItem(kBranchTitles[branch], TVI_ROOT, TVI_LAST, true);
    // Just this branch and the macros have content from the start; the others are filled when they
    // are chosen or refreshed.
    fillBranch(LineStatus, {"行のステータスが表示されます"});
    refreshPaletteMacros();
}

void TreePane::clearBranch(Branch branch) {
    // When the selected item goes, the control would select its neighbours one after the other.
    if (branchOf(getSelection()) == branch)
        select(nullptr);
    // Asks for the first child anew each time, because a deleted item's handle can't be used to
    // reach its sibling.
    while (const HTREEITEM child = getNextItem(branches_[branch], TVGN_CHILD))
        deleteItem(child);
}

void TreePane::fillBranch(Branch branch, const std::vector<FCString>& entries) {
    // Noted before the children go, so that a refresh leaves an open branch open and a closed one
    // closed.
    const bool wasOpen = isExpanded(branches_[branch]);
    disableRedraw();
    clearBranch(branch);
    for (const FCString& entry : entries)
        insertItem(entry, branches_[branch]);
    if (wasOpen)
        expand(branches_[branch]);
    enableRedraw();
}

void TreePane::expandBranch(Branch branch) {
    for (const HTREEITEM other : branches_) {
        if (singleExpand_ && other != branches_[branch])
            expand(other, false);
    }
    expand(branches_[branch]);
}

void TreePane::refreshPaletteMacros() {
    const bool wasOpen = isExpanded(branches_[Macros]);
    clearBranch(Macros);
    insertMacroTreeItems(view_.project(), *this, branches_[Macros]);
    expand(branches_[Macros], wasOpen);
}

void TreePane::refreshHistoryEntries() {
    fillBranch(History, view_.document().historyEntries());
}

void TreePane::showLineStatus(int row, bool open) {
    if (row < 0)
        return;
    // The summary is split into fields, one entry each, and cut after kMaxStatusEntries: of 30
    // fields the first 24 are shown.
    const Fields pieces(describeStateAt(view_.project(), view_.lines(), row, StateText::Summary));
    fillBranch(LineStatus, {pieces.begin(), pieces.begin() + std::min(pieces.count(), kMaxStatusEntries)});
    if (open)
        expandBranch(LineStatus);
}

void TreePane::showSearchResults(const std::vector<FCString>& entries, bool open) {
    fillBranch(Search, entries);
    if (open)
        expandBranch(Search);
}

void TreePane::rebuildReuseIndex() {
    disableRedraw();
    // The old items must go before reuseGroups_ is replaced, since their item data points into it.
    clearBranch(Reuse);
    reuseGroups_ = buildReuseIndex(view_.lines());
    for (const ReuseGroup& group : reuseGroups_) {
        const HTREEITEM groupItem = insertItem(group.title, branches_[Reuse], TVI_LAST, true);
        // The item data is the address of the entry inside reuseGroups_, so that member must stay
        // unchanged as long as these items exist.
        for (const ReuseEntry& entry : group.entries)
            setItemData(insertItem(entry.label, groupItem), reinterpret_cast<LPARAM>(&entry));
    }
    enableRedraw();
}

// Climbs from the item through its parents until it meets a branch. BranchCount means none, also
// for a null item such as a click beside the entries.
TreePane::Branch TreePane::branchOf(HTREEITEM item) {
    for (; item; item = getNextItem(item, TVGN_PARENT)) {
        if (const auto found = std::ranges::find(branches_, item); found != branches_.end())
            return static_cast<Branch>(found - branches_.begin());
    }
    return BranchCount;
}

const ReuseEntry* TreePane::reuseEntryOf(HTREEITEM item) {
    // Item data is read as a pointer only inside the Reuse branch, the one place where this class
    // stores such pointers.
    return branchOf(item) == Reuse ? reinterpret_cast<const ReuseEntry*>(getItemData(item)) : nullptr;
}

std::optional<LRESULT> TreePane::onNotify(NMHDR& notification) {
    switch (notification.code) {
        case TVN_KEYDOWN: return onKey(reinterpret_cast<NMTVKEYDOWN&>(notification).wVKey, keyModifiers());
        // On a click the selection may not have moved yet, so the item under the cursor counts
        // instead.
        case NM_CLICK: choose(hitTestCursor(), Gesture::Click); break;
        case NM_DBLCLK: choose(getSelection(), Gesture::DoubleClick); break;
        case TVN_SELCHANGEDA:
            // Moving through the reuse entries, by mouse or by arrow keys, previews each line
            // before it is inserted.
            if (const ReuseEntry* entry = reuseEntryOf(getSelection()))
                view_.owner().previewLine(view_, entry->line);
            break;
        case TVN_SINGLEEXPAND: {
            // A click has just opened the branch, which the control would take as a reason to close it.
            const HTREEITEM item = reinterpret_cast<NMTREEVIEWA&>(notification).itemNew.hItem;
            return std::ranges::count(branches_, item) > 0 && isExpanded(item) ? TVNRET_SKIPNEW : TVNRET_DEFAULT;
        }
        default: break;
    }
    return std::nullopt;
}

// Tab, Escape and Shift+Right lead back to the list, Shift+Left just when the pane is on the
// right. The result answers TVN_KEYDOWN, where true keeps the key out of the control's incremental
// search.
bool TreePane::onKey(int key, unsigned modifiers) {
    const bool arrowToList =
        (modifiers & kShift) && (key == VK_RIGHT || (key == VK_LEFT && view_.treeLayout().onRight));
    if (key == VK_TAB || key == VK_ESCAPE || arrowToList)
        view_.focusList();
    else if (key == 'T')
        onListKey(view_, key, modifiers);
    else if (key == VK_RETURN)
        choose(getSelection(), Gesture::Enter);
    else
        return false;
    return true;
}

void TreePane::choose(HTREEITEM item, Gesture gesture) {
    const Branch branch = branchOf(item);
    if (branch == BranchCount)
        return;
    if (item == branches_[branch]) {
        // A double click has already sent its first click here, so acting again would do the
        // branch's work twice.
        if (gesture != Gesture::DoubleClick)
            chooseBranch(branch, gesture);
    } else if (branch == Blocks || branch == Search) {
        // Posted, since the tree takes the focus back when the click is over.
        view_.postMessage(editor_message::GoToRow, parseInt(getItemText(item)));
    } else if (gesture != Gesture::Click) {
        // A single click merely selects an entry; inserting takes a double click or Enter.
        insertEntry(item, branch);
    }
}

void TreePane::chooseBranch(Branch branch, Gesture gesture) {
    switch (branch) {
        case Palette: {
            RECT pane{};
            GetWindowRect(control, &pane);
            POINT at{pane.left, pane.top};
            // A click places the palette at the mouse, Enter at the pane's upper left corner, as
            // the mouse may then be anywhere.
            if (gesture == Gesture::Click)
                GetCursorPos(&at);
            view_.postMessage(editor_message::PlacePalette, at.x, at.y);
            return;
        }
        case Reuse: rebuildReuseIndex(); break;
        case Blocks: fillBranch(Blocks, blockListEntries(view_.lines(), view_.selectedRow())); break;
        case LineStatus: showLineStatus(view_.selectedRow(), false); break;
        case Search: view_.postMessage(WM_COMMAND, static_cast<WPARAM>(ViewCommand::SearchText)); break;
        // The history is filled by refreshHistoryEntries, so choosing it neither refills nor opens
        // it here.
        case History: return;
        default: break;
    }
    // Macros are kept up to date by refreshPaletteMacros and open here just for Enter.
    if (branch != Macros || gesture == Gesture::Enter)
        expandBranch(branch);
}

void TreePane::insertEntry(HTREEITEM item, Branch branch) {
    const int row = view_.selectedRow();
    if (row < 0)
        return;
    // Macros are inserted by name, reuse entries as a stored line in an edit named after the
    // entry. Entries of other branches have no reuse entry and insert nothing.
    if (branch == Macros)
        insertMacro(view_, row, FCString(getItemText(item)));
    else if (const ReuseEntry* entry = reuseEntryOf(item))
        SceneEdit(view_.document(), entry->label).insertLine(row, entry->line);
}

void TreePane::onContextMenu(FCPoint point) {
    const HTREEITEM item = hitTest(point.x, point.y);
    if (!item)
        return;
    // Selecting the item first shows which macro the menu is about.
    select(item);
    if (branchOf(item) != Macros || item == branches_[Macros])
        return;
    const FCString name = getItemText(item);
    const auto chosen = static_cast<ViewCommand>(chooseFromPopup(view_.handle, macroMenu(), point));
    // Running needs a row to insert at; removing works without a selection.
    if (chosen == ViewCommand::RunMacro && view_.selectedRow() >= 0)
        insertMacro(view_, view_.selectedRow(), name);
    else if (chosen == ViewCommand::RemoveMacro)
        removeMacro(view_, name);
}

// Dropping on the status branch shows the state at the first dragged row and opens the branch. The
// macro branch starts RegisterMacro and makes no use of firstRow; a drop elsewhere in the tree
// does nothing.
void TreePane::dropRows(FCPoint point, int firstRow) {
    const Branch branch = branchOf(hitTest(point.x, point.y));
    if (branch == LineStatus)
        showLineStatus(firstRow, true);
    else if (branch == Macros)
        doLineCommand(view_, ViewCommand::RegisterMacro);
}

/*
 * Shows the memo of one chart node in a rich edit control and writes the text back only if it was
 * changed. The node is held by serial and looked up at each store and reload, so a node that has
 * gone is just not found. A switch stores the old memo before node_ changes.
 */
#include "editor/chart/memo_pane.h"

#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/rich_text.h"

namespace {

constexpr LPARAM kMaxMemoLength = 65536;
constexpr LONG kNinePointsInTwips = 180;

}  // namespace

void MemoPane::create(HWND parent) {
    // Loading this DLL registers the RICHEDIT window class; without it the creation below fails.
    library_.load("RICHED32.DLL");
    window_ = CreateWindowExA(WS_EX_CLIENTEDGE, "RICHEDIT", "",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_THICKFRAME | ES_AUTOVSCROLL | ES_MULTILINE, 0, 0,
                              0, 0, parent, reinterpret_cast<HMENU>(kControlId), nullptr, nullptr);
    SendMessageA(window_, EM_EXLIMITTEXT, 0, kMaxMemoLength);
    SendMessageA(window_, EM_SETEVENTMASK, 0, ENM_CHANGE);
    reload();
}

void MemoPane::switchNodeMemo(const UxChartNode* entering) {
    store();
    node_ = entering ? entering->serial() : kNoNode;
    reload();
}

void MemoPane::store() {
    // The control rewrites line breaks, so a memo that was only looked at is left as it is.
    UxChartNode* node = project_.chart().find(node_);
    // The flag is cleared even if the node is gone, so old input cannot count as an edit of the
    // next node.
    if (std::exchange(edited_, false) && node)
        node->memo = FCDialogBase(GetParent(window_)).text(kControlId);
}

void MemoPane::reload() {
    const UxChartNode* node = project_.chart().find(node_);
    // Setting the text can raise EN_CHANGE; while loading_ is set, onChange does not take that for
    // typing and leaves the project unmodified.
    loading_ = true;
    SetWindowTextA(window_, node ? node->memo.c_str() : "");
    resetMemoFormat();
    SendMessageA(window_, EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageA(window_, EM_SETREADONLY, node == nullptr, 0);
    loading_ = edited_ = false;
}

void MemoPane::onChange() {
    if (loading_ || node_ == kNoNode)
        return;
    edited_ = true;
    project_.markModified();
}

void MemoPane::resetMemoFormat() {
    CHARFORMATA format{.cbSize = sizeof format,
                       .dwMask = CFM_SIZE | CFM_CHARSET | CFM_FACE,
                       .yHeight = kNinePointsInTwips,
                       .bCharSet = SHIFTJIS_CHARSET};
    lstrcpynA(format.szFaceName, "ＭＳ Ｐゴシック", LF_FACESIZE);
    for (const WPARAM scope : {SCF_DEFAULT, SCF_ALL})
        SendMessageA(window_, EM_SETCHARFORMAT, scope, reinterpret_cast<LPARAM>(&format));
}

/*
 * Hosts child dialogs as the pages of one tab control and shows one at a time. `create` comes
 * first, as it records the dialog and sizes the page list; `addPage` then fills the slots, and
 * `layoutPages` places the windows and shows the first one. `current_` follows `showPage` rather
 * than the control, so a newly selected tab shows its page once `showPage` gets its index.
 */
#include "lib/core/ui/tab_control.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "lib/core/ui/dialog_base.h"

int UxTabControl::create(HWND dialog, int tabItemId, int pageCount) {
    clear();
    dialog_ = dialog;
    tab_ = GetDlgItem(dialog, tabItemId);
    pages_.resize(std::max(pageCount, 1));
    return static_cast<int>(pages_.size());
}

HWND UxTabControl::addPage(int index, TextView caption, int templateId, DLGPROC procedure) {
    if (!hasPage(index))
        return nullptr;
    std::string text(caption);
    const TCITEMA tab{.mask = TCIF_TEXT, .pszText = text.data()};
    // A tab and its slot in `pages_` share the index, so pages are added in ascending order: a tab
    // inserted before others shifts theirs but not their slots.
    SendMessageA(tab_, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&tab));
    return pages_[index] =
               CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), dialog_, procedure, 0);
}

void UxTabControl::layoutPages(int selected) {
    RECT area{};
    GetClientRect(tab_, &area);
    TabCtrl_AdjustRect(tab_, FALSE, &area);
    // The pages are children of the dialog, not of the tab control, so the area is converted to
    // the dialog's coordinates.
    MapWindowPoints(tab_, dialog_, reinterpret_cast<POINT*>(&area), 2);
    for (const HWND page : pages_)
        if (page)
            MoveWindow(page, area.left, area.top, area.right - area.left, area.bottom - area.top, FALSE);
    const int index = hasPage(selected) ? selected : 0;
    TabCtrl_SetCurSel(tab_, index);
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so the page has to be switched here.
    showPage(index);
}

void UxTabControl::showPage(int index) {
    if (!hasPage(index))
        return;
    // This must precede the change of `current_`, which still names the page to hide.
    ShowWindow(pageWindow(), SW_HIDE);
    current_ = index;
    ShowWindow(pageWindow(), SW_SHOW);
}

int UxTabControl::curSel(bool fromControl) const {
    if (!fromControl)
        return current_;
    return tab_ ? TabCtrl_GetCurSel(tab_) : -1;
}

void UxTabControl::destroyPages() {
    // Skips empty slots and pages that went with the dialog.
    for (const HWND page : pages_)
        if (IsChild(dialog_, page))
            DestroyWindow(page);
    pages_.clear();
}

void UxTabControl::clear() {
    destroyPages();
    dialog_ = tab_ = nullptr;
    current_ = -1;
}

HWND UxTabControl::pageWindow(int page) const {
    // Before the first `showPage`, `current_` is -1 as well; `hasPage` refuses it, so the result
    // is null.
    const int index = page == kCurrentPage ? current_ : page;
    return hasPage(index) ? pages_[index] : nullptr;
}

void UxTabControl::setCheck(int id, bool checked, int page) {
    FCDialogBase(pageWindow(page)).check(id, checked);
}

bool UxTabControl::isChecked(int id, int page) const {
    return FCDialogBase(pageWindow(page)).isChecked(id);
}

void UxTabControl::setInt(int id, int value, int page) {
    FCDialogBase(pageWindow(page)).setInt(id, value);
}

int UxTabControl::getInt(int id, int page) const {
    return static_cast<int>(GetDlgItemInt(pageWindow(page), id, nullptr, TRUE));
}

void UxTabControl::setText(int id, TextView text, int page) {
    FCDialogBase(pageWindow(page)).setText(id, text);
}

void UxTabControl::getText(FCString& out, int id, int page) const {
    if (FCString text = FCDialogBase(pageWindow(page)).text(id); !text.empty())
        out = std::move(text);
}

int UxTabControl::addCbString(int page, int id, TextView text) {
    return pageWindow(page) ? FCDialogBase(pageWindow(page)).addCbString(id, text) : CB_ERR;
}

int UxTabControl::cbCurSel(int page, int id) const {
    return pageWindow(page) ? FCDialogBase(pageWindow(page)).cbCurSel(id) : CB_ERR;
}

int UxTabControl::setCbCurSel(int page, int id, int index) {
    return pageWindow(page) ? FCDialogBase(pageWindow(page)).setCbCurSel(id, index) : CB_ERR;
}

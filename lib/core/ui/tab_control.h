// A tab control whose pages are child dialogs made from templates. Laid-out dialogs use `tabs` instead.
#pragma once

#include <windows.h>

#include <vector>

#include "lib/core/text/string.h"

/// The item operations do nothing, or answer false, 0 or -1, for a page that does not exist.
class UxTabControl {
public:
    static constexpr int kCurrentPage = -1;

    UxTabControl() = default;
    UxTabControl(const UxTabControl&) = delete;
    UxTabControl& operator=(const UxTabControl&) = delete;
    ~UxTabControl() { clear(); }

    /// Returns the number of pages, which is at least 1.
    int create(HWND dialog, int tabItemId, int pageCount);
    HWND addPage(int index, TextView caption, int templateId, DLGPROC procedure);
    /// Fits the pages into the tab control and shows one.
    void layoutPages(int selected);
    void showPage(int index);
    int curSel(bool fromControl) const;
    void destroyPages();
    void clear();

    HWND pageWindow(int page = kCurrentPage) const;
    void setCheck(int id, bool checked, int page = kCurrentPage);
    bool isChecked(int id, int page = kCurrentPage) const;
    void setInt(int id, int value, int page = kCurrentPage);
    int getInt(int id, int page = kCurrentPage) const;
    void setText(int id, TextView text, int page = kCurrentPage);
    /// An empty item leaves `out` as it is.
    void getText(FCString& out, int id, int page = kCurrentPage) const;
    int addCbString(int page, int id, TextView text);
    int cbCurSel(int page, int id) const;
    int setCbCurSel(int page, int id, int index);

private:
    bool hasPage(int index) const { return index >= 0 && index < std::ssize(pages_); }

    HWND dialog_ = nullptr;
    HWND tab_ = nullptr;
    std::vector<HWND> pages_;
    int current_ = -1;
};

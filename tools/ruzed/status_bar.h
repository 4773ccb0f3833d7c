// The status bar of ruzed's window.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <span>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"
#include "lib/core/ui/dialog.h"

// Wraps a Windows status bar that is a child of another window. setParts creates the bar, so it
// has to come before the other methods, which send to or measure the handle it stores.
class FCStatusBar {
public:
    /// Creates the bar, with parts that end at these distances from the left.
    void setParts(HWND parent, int id, std::span<const int> rightEdges) {
        loadControlClasses();
        bar_ = CreateWindowA(STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(id), nullptr, nullptr);
        SendMessageA(bar_, SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
    }
    void setText(WPARAM part, const FCString& text) const {
        SendMessageA(bar_, SB_SETTEXTA, part, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // The bar works out its own place and width from its parent when it gets WM_SIZE, so the zeros
    // passed here don't matter.
    void relayout() const { SendMessageA(bar_, WM_SIZE, 0, 0); }
    int height() const {
        RECT rect{};
        GetWindowRect(bar_, &rect);
        return rect.bottom - rect.top;
    }

private:
    HWND bar_ = nullptr;
};

/*
 * Runs dialog templates, first as modal dialogs whose procedure ends with a number or throws, then
 * as a modeless sheet that carries tab pages. Both tests load the control classes first, as a
 * template that names an unregistered class cannot be created.
 */
#include "lib/core/ui/template_dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "lib/core/ui/dialog.h"
#include "lib/core/ui/tab_control.h"
#include "tests/support/services.h"

namespace {

enum Resource { Sheet = 100, Page = 101, Missing = 102, Tabs = 1000, Number = 1001 };

INT_PTR CALLBACK idleProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

/// Ends with the number that its caller points to, and throws without one.
INT_PTR CALLBACK echoProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto& dialog = *reinterpret_cast<FCDialog*>(lParam);
        dialog.attach(window);
        if (!dialog.procData)
            throw std::runtime_error("no number");
        PostMessageA(window, WM_APP, 0, 0);
    } else if (message == WM_APP) {
        // Read from DWLP_USER, which this procedure never sets itself: attach() in WM_INITDIALOG
        // has to have run before.
        const auto& dialog = *reinterpret_cast<FCDialog*>(GetWindowLongPtrA(window, DWLP_USER));
        EndDialog(window, *static_cast<int*>(dialog.procData));
    }
    return FALSE;
}

TEST(FCDialog, RunsATemplateAndSurvivesItsProcedure) {
    loadControlClasses();
    const ScriptedBoxes failureBox{IDOK};
    int number = 42;
    EXPECT_EQ(FCDialog(Sheet).doModalWith(echoProc, &number), 42);
    // The exception thrown for the null number must not escape through the window procedure; the
    // dialog ends as IDCANCEL instead.
    EXPECT_EQ(FCDialog(Sheet).doModalWith(echoProc, nullptr), IDCANCEL);
    EXPECT_EQ(FCDialog(Missing).doModalWith(echoProc, &number), -1);
}

TEST(UxTabControl, ShowsOnePageAndKeepsTheOthers) {
    loadControlClasses();
    FCModelessDialog sheet(Sheet);
    const HWND window = sheet.create(nullptr, idleProc);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNA);
    UxTabControl tabs;
    tabs.create(window, Tabs, 2);
    const HWND first = tabs.addPage(0, "表", Page, idleProc);
    const HWND second = tabs.addPage(1, "裏", Page, idleProc);
    tabs.layoutPages(1);
    EXPECT_EQ(tabs.curSel(true), 1);
    tabs.setInt(Number, -7);

    tabs.showPage(0);
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_FALSE(IsWindowVisible(second));
    // Both pages come from one template and so have a control Number each. Without an index the
    // page shown is read, and page 1 keeps its -7 while hidden.
    EXPECT_EQ(tabs.getInt(Number), 0);
    EXPECT_EQ(tabs.getInt(Number, 1), -7);
    DestroyWindow(window);
    EXPECT_EQ(sheet.hwnd, nullptr);
}

}  // namespace

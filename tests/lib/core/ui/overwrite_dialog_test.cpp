/*
 * Clicks through the overwrite question with real button messages and checks that the query's
 * flags change only when OK ends the dialog.
 */
#include "lib/core/ui/overwrite_dialog.h"

#include <gtest/gtest.h>

using namespace FCFileUty;

TEST(OverwriteDialog, OnlyOkTurnsTheChoicesIntoFlags) {
    using enum OverwriteDialog::Item;
    const struct {
        // OK alone adds kOverwriteOlder, the choice in force at the start; the bit 1 passes
        // through unchanged.
        DWORD before;
        std::vector<int> clicks;
        DWORD after;
    } cases[] = {
        {kAskOverwrite | 1, {IDOK}, kOverwriteOlder | kAskOverwrite | 1},
        {kAskOverwrite | kOverwrite, {StopAsking, IDOK}, kOverwrite},
        {kAskOverwrite | kOverwrite, {NeverOverwrite, IDOK}, kNeverOverwrite | kAskOverwrite},
        {kAskOverwrite, {Overwrite, IDCANCEL}, kAskOverwrite},
        {kAskOverwrite, {Overwrite, LeaveThisFile}, kAskOverwrite},
    };
    for (const auto& c : cases) {
        FCContainerQueryCopy query{c.before, "C:\\原稿\\予定表.txt", "D:\\backup\\R&D\\予定表.txt"};
        OverwriteDialog dialog(query);
        ASSERT_TRUE(dialog.create(nullptr));
        // Copied while the window exists, so the check after the clicks does not depend on
        // dialog.hwnd.
        const HWND window = dialog.hwnd;
        for (const int id : c.clicks)
            dialog.sendItem(id, BM_CLICK);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(query.flags, c.after);
    }
}

#include "editor/widgets/boxes.h"

#include <gtest/gtest.h>

#include "tests/support/dialog_driver.h"
#include "tests/support/services.h"

namespace {

/// Lets the messages run that the dialog has posted to itself, and expects them to have ended it.
void expectTheEnd(DrivenDialog& dialog, const char* way) {
    for (MSG posted; PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&posted);
    EXPECT_FALSE(dialog.isOpen()) << way;
}

/// Hands the key to the control that has the keyboard, as the message loop would.
DialogScript press(UINT message, WPARAM key, LPARAM flags = 0) {
    return [=](DrivenDialog& dialog) {
        MSG typed{GetFocus(), message, key, flags};
        if (!IsDialogMessageA(dialog.hwnd, &typed))
            DispatchMessageA(&typed);
        expectTheEnd(dialog, "after a key");
    };
}

TEST(AskToSave, OnlyYesAndNoAnswerAndEveryOtherWayOutKeepsTheWork) {
    RealBoxes boxes;
    constexpr LPARAM kAltHeld = 1 << 29;
    const struct {
        const char* way;
        DialogScript answer;
        SaveAnswer expected;
        bool offerCancel = false;
    } cases[] = {
        {"Yes", [](DrivenDialog& d) { d.click(IDYES); }, SaveAnswer::Save},
        {"No", [](DrivenDialog& d) { d.click(IDNO); }, SaveAnswer::Discard},
        {"Enter", press(WM_KEYDOWN, VK_RETURN), SaveAnswer::Save},
        {"Esc", press(WM_KEYDOWN, VK_ESCAPE), SaveAnswer::Keep},
        {"Alt+F4", press(WM_SYSKEYDOWN, VK_F4, kAltHeld), SaveAnswer::Keep},
        {"the close box",
         [](DrivenDialog& d) {
             SendMessageA(d.hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
             expectTheEnd(d, "after the close box");
         },
         SaveAnswer::Keep},
        {"Cancel", [](DrivenDialog& d) { d.click(IDCANCEL); }, SaveAnswer::Keep, true},
        {"No beside Cancel", [](DrivenDialog& d) { d.click(IDNO); }, SaveAnswer::Discard, true},
    };
    for (const auto& c : cases) {
        driveDialog(
            [&] {
                EXPECT_EQ(
                    askToSave(nullptr, "表.plnは更新されています。\nセーブしますか？", "表 の更新", c.offerCancel),
                    c.expected)
                    << c.way;
            },
            c.answer);
    }
}

}  // namespace

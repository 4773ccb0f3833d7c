/*
 * Asks the two kinds of question about unsaved work with real message boxes over real top-level
 * windows, and answers by button, key or close box. The checks cover the answer itself, the
 * stacking, focus and minimised or maximised state of the windows during and after a question, and
 * which windows take input meanwhile. Questions asked within one SaveQuestionRow count as one: the
 * windows go back to how they stood before the first. Changes of stacking and foreground may
 * arrive late, so those checks wait and let messages run.
 */
#include "editor/widgets/boxes.h"

#include <gtest/gtest.h>

#include "lib/core/system/handle.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/eventually.h"
#include "tests/support/services.h"

namespace {

/// Lets the messages run that the dialog has posted to itself, and expects them to have ended it.
void expectTheEnd(DrivenDialog& dialog, const char* way) {
    // The null window takes in the messages for all windows of this thread, and the loop ends when
    // the queue is empty. Without it, a box that ends by a posted message would still count as
    // open.
    for (MSG posted; PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&posted);
    EXPECT_FALSE(dialog.isOpen()) << way;
}

using UniqueWindow = UniqueHandle<HWND, DestroyWindow>;

UniqueWindow topLevelWindow(const char* title) {
    // The system's STATIC class saves registering one. With no parent the window is top-level and
    // unowned, so it has its own place in the stacking and can be disabled on its own.
    return UniqueWindow(CreateWindowExA(0, "STATIC", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                        nullptr, GetModuleHandleA(nullptr), nullptr));
}

bool liesAboveNow(HWND upper, HWND lower) {
    // GW_HWNDNEXT steps down the stacking order and gives null below the lowest window. A window
    // is not above itself, since the walk starts at the one beneath it.
    for (HWND below = GetWindow(upper, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT)) {
        if (below == lower)
            return true;
    }
    return false;
}

/// The stacking that the window manager makes is told to this thread when the window manager is ready.
bool liesAbove(HWND upper, HWND lower) {
    return eventuallyWithMessages([=] { return liesAboveNow(upper, lower); });
}

bool isInFront(HWND window) {
    // Polled, because the foreground may change only some time after the call that asks for it.
    return eventuallyWithMessages([=] { return GetForegroundWindow() == window; });
}

/// What the author sees of a window: whether it is minimised or maximised, and whether it comes back maximised.
struct Shown {
    bool minimised;
    bool maximised;
    bool restoresMaximised;

    explicit Shown(HWND window)
        : minimised(IsIconic(window)), maximised(IsZoomed(window)), restoresMaximised(restoresMaximisedFlag(window)) {}
    bool operator==(const Shown&) const = default;

    static bool restoresMaximisedFlag(HWND window) {
        // The length has to be set before the call, or GetWindowPlacement fails. The flag tells
        // apart two minimised windows that IsIconic and IsZoomed describe alike: one that comes
        // back at its normal size and one that comes back maximised.
        WINDOWPLACEMENT placement{.length = sizeof placement};
        GetWindowPlacement(window, &placement);
        return placement.flags & WPF_RESTORETOMAXIMIZED;
    }
};

// Lets a failed comparison print the three states by name.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << "minimised " << shown.minimised << ", maximised " << shown.maximised << ", restores maximised "
               << shown.restoresMaximised;
}

/// Hands the key to the control that has the keyboard, as the message loop would.
DialogScript press(UINT message, WPARAM key, LPARAM flags = 0) {
    return [=](DrivenDialog& dialog) {
        // The focus is looked up when the script runs, as the box does not exist yet when the case
        // is set up. IsDialogMessage handles keys such as Enter and Esc; a key it leaves alone is
        // dispatched to the control like other input.
        MSG typed{GetFocus(), message, key, flags};
        if (!IsDialogMessageA(dialog.hwnd, &typed))
            DispatchMessageA(&typed);
        expectTheEnd(dialog, "after a key");
    };
}

TEST(AskToSave, OnlyYesAndNoAnswerAndEveryOtherWayOutKeepsTheWork) {
    RealBoxes boxes;
    // Bit 29 of a key message's lParam says that Alt is held down, which is what makes F4 close
    // the window.
    constexpr LPARAM kAltHeld = 1 << 29;
    const struct {
        const char* way;
        DialogScript answer;
        SaveAnswer expected;
        // Left out, it asks without a Cancel button. Esc, Alt+F4 and the close box have to work
        // even then, and mean Keep.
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

TEST(AskToSave, ComesInFrontOfItsWindowAndEscPutsTheWindowsBack) {
    RealBoxes boxes;
    const struct {
        const char* state;
        // The calls are made in this order. Maximising and then minimising gives a minimised
        // window that remembers to come back maximised; an empty list leaves the window at its
        // normal size, merely covered.
        std::vector<int> shows;
        SaveAnswer answer = SaveAnswer::Keep;
    } cases[] = {
        {"minimised", {SW_MINIMIZE}},
        {"minimised from maximised", {SW_MAXIMIZE, SW_MINIMIZE}},
        {"maximised", {SW_MAXIMIZE}},
        {"behind another", {}},
        {"minimised, then saved", {SW_MINIMIZE}, SaveAnswer::Save},
    };
    for (const auto& c : cases) {
        // Each case gets new windows, because the saved one stays restored and in front. The scene
        // is made first, so the other window can be put over it.
        const UniqueWindow scene = topLevelWindow("表");
        for (const int show : c.shows)
            ShowWindow(scene.get(), show);
        const UniqueWindow front = topLevelWindow("front");
        SetForegroundWindow(front.get());
        SetFocus(front.get());
        // Taken after the other window has the focus and before the question, as this is the state
        // that Esc has to bring back.
        const Shown before(scene.get());

        driveDialog(
            [&] {
                EXPECT_EQ(askToSave(scene.get(), "表.plnは更新されています。\nセーブしますか？", "表 の更新"), c.answer)
                    << c.state;
            },
            [&](DrivenDialog& question) {
                EXPECT_FALSE(IsIconic(scene.get())) << c.state;
                // A window minimised from maximised is not zoomed at that moment, but has the
                // flag, so it must come up maximised. One minimised from its normal size has
                // neither and comes up normal.
                EXPECT_EQ(IsZoomed(scene.get()), before.maximised || before.restoresMaximised) << c.state;
                EXPECT_TRUE(liesAbove(scene.get(), front.get())) << c.state;
                EXPECT_EQ(GetWindow(question.hwnd, GW_OWNER), scene.get()) << c.state;
                if (c.answer == SaveAnswer::Save)
                    question.click(IDYES);
                else
                    question.cancel();
            });

        if (c.answer == SaveAnswer::Keep) {
            // Keep undoes everything that the question did to the windows: state, foreground,
            // focus and stacking.
            EXPECT_EQ(Shown(scene.get()), before) << c.state;
            EXPECT_TRUE(isInFront(front.get())) << c.state;
            EXPECT_EQ(GetFocus(), front.get()) << c.state;
            EXPECT_TRUE(liesAbove(front.get(), scene.get())) << c.state;
        } else {
            // The author has seen the scene and chosen to save it: it stays in front, as the question left it.
            EXPECT_FALSE(IsIconic(scene.get())) << c.state;
            EXPECT_TRUE(isInFront(scene.get())) << c.state;
        }
    }
}

TEST(AskToSave, EscInARowPutsTheWindowsBackAsTheyStoodBeforeTheFirstQuestion) {
    RealBoxes boxes;
    const UniqueWindow stars = topLevelWindow("星");
    ShowWindow(stars.get(), SW_MINIMIZE);
    const UniqueWindow sunset = topLevelWindow("表");
    const UniqueWindow front = topLevelWindow("front");
    SetForegroundWindow(front.get());
    SetFocus(front.get());

    {
        // The windows are put back when the row is destroyed, so the block has to end before the
        // checks below it.
        SaveQuestionRow row;
        // Though answered with No, this question has brought up the minimised window. That it is
        // minimised again at the end shows that the row goes back to the first question and not
        // just to the last.
        driveDialog(
            [&] { EXPECT_EQ(askToSave(stars.get(), "星.plnは更新されています。", "星 の更新"), SaveAnswer::Discard); },
            [](DrivenDialog& question) { question.click(IDNO); });
        driveDialog(
            [&] { EXPECT_EQ(askToSave(sunset.get(), "表.plnは更新されています。", "表 の更新"), SaveAnswer::Keep); },
            [&](DrivenDialog& question) {
                EXPECT_TRUE(liesAbove(sunset.get(), front.get()));
                question.cancel();
            });
    }

    EXPECT_TRUE(IsIconic(stars.get()));
    EXPECT_TRUE(isInFront(front.get()));
    EXPECT_EQ(GetFocus(), front.get());
    EXPECT_TRUE(liesAbove(front.get(), sunset.get()));
}

TEST(AskToSave, TheOtherWindowsTakeNoInputWhileTheQuestionIsOpen) {
    RealBoxes boxes;
    const UniqueWindow scene = topLevelWindow("表");
    const UniqueWindow main = topLevelWindow("main");
    const UniqueWindow palette = topLevelWindow("palette");
    // Disabled by a box of its own, which is to enable it again.
    const UniqueWindow held = topLevelWindow("held");
    EnableWindow(held.get(), FALSE);
    const struct {
        const char* way;
        DialogScript answer;
    } ways[] = {
        {"Yes", [](DrivenDialog& d) { d.click(IDYES); }},
        {"No", [](DrivenDialog& d) { d.click(IDNO); }},
        {"Esc", [](DrivenDialog& d) { d.cancel(); }},
    };
    for (const auto& way : ways) {
        // The same windows serve all three ways, so a window left disabled by one answer would
        // also be noticed in the next.
        driveDialog([&] { askToSave(scene.get(), "表.plnは更新されています。\nセーブしますか？", "表 の更新"); },
                    [&](DrivenDialog& question) {
                        EXPECT_FALSE(IsWindowEnabled(main.get())) << way.way;
                        EXPECT_FALSE(IsWindowEnabled(palette.get())) << way.way;
                        EXPECT_TRUE(IsWindowEnabled(question.hwnd)) << way.way;
                        way.answer(question);
                    });
        EXPECT_TRUE(IsWindowEnabled(scene.get())) << way.way;
        EXPECT_TRUE(IsWindowEnabled(main.get())) << way.way;
        EXPECT_TRUE(IsWindowEnabled(palette.get())) << way.way;
        // This one was disabled before the question, which may enable again just what it disabled
        // itself. Enabling every window afterwards would let input through to this one too early.
        EXPECT_FALSE(IsWindowEnabled(held.get())) << way.way;
    }
}

TEST(AskWithWorkAtStake, AnswersOnlyYesWithYesAndHoldsTheOtherWindows) {
    RealBoxes boxes;
    const UniqueWindow scene = topLevelWindow("表");
    const UniqueWindow main = topLevelWindow("main");
    const struct {
        const char* way;
        DialogScript answer;
        // Decides which button Enter presses. The clicks on Yes and No are tried with the opposite
        // answer as the safe one, so their results cannot come from the default button.
        SafeAnswer safe;
        bool expected;
    } cases[] = {
        {"Yes", [](DrivenDialog& d) { d.click(IDYES); }, SafeAnswer::No, true},
        {"No", [](DrivenDialog& d) { d.click(IDNO); }, SafeAnswer::Yes, false},
        {"Enter, Yes being safe", press(WM_KEYDOWN, VK_RETURN), SafeAnswer::Yes, true},
        {"Enter, No being safe", press(WM_KEYDOWN, VK_RETURN), SafeAnswer::No, false},
        {"Esc", press(WM_KEYDOWN, VK_ESCAPE), SafeAnswer::Yes, false},
        {"the close box",
         [](DrivenDialog& d) {
             SendMessageA(d.hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
             expectTheEnd(d, "after the close box");
         },
         SafeAnswer::Yes, false},
    };
    for (const auto& c : cases) {
        driveDialog(
            [&] {
                EXPECT_EQ(
                    askWithWorkAtStake(scene.get(), "編集内容を初期化します。編集内容は失われます。\n初期化しますか？",
                                       {}, c.safe),
                    c.expected)
                    << c.way;
            },
            [&](DrivenDialog& question) {
                EXPECT_EQ(GetWindow(question.hwnd, GW_OWNER), scene.get()) << c.way;
                // Checked while the question is open; the window that owns it is the scene, so
                // this shows that unrelated windows are held as well.
                EXPECT_FALSE(IsWindowEnabled(main.get())) << c.way;
                c.answer(question);
            });
        EXPECT_TRUE(IsWindowEnabled(main.get())) << c.way;
    }
}

TEST(AskWithWorkAtStake, AYesAndThenEscInARowPutTheWindowsBackAsTheyStoodBeforeTheFirst) {
    RealBoxes boxes;
    const UniqueWindow scene = topLevelWindow("表");
    const UniqueWindow main = topLevelWindow("main");
    SetForegroundWindow(main.get());
    SetFocus(main.get());

    {
        // Both kinds of question share the row, so a Yes to the first does not settle where the
        // windows end up as long as a second may still be cancelled.
        SaveQuestionRow row;
        driveDialog(
            [&] {
                EXPECT_TRUE(askWithWorkAtStake(main.get(), "現在編集中のノードがあります。", "編集中データの保存"));
            },
            [](DrivenDialog& question) { question.click(IDYES); });
        // What the author then turns to is no part of how the windows stood.
        SetForegroundWindow(scene.get());
        driveDialog(
            [&] {
                EXPECT_EQ(askToSave(main.get(), "現在のプロジェクトをセーブしますか？", {}, true), SaveAnswer::Keep);
            },
            [](DrivenDialog& question) { question.cancel(); });
    }

    // The scene was brought to the front between the questions, so remembering the windows anew at
    // the second one would leave it there. The main window in front shows that the state from
    // before the first was used.
    EXPECT_TRUE(isInFront(main.get()));
    EXPECT_EQ(GetFocus(), main.get());
    EXPECT_TRUE(liesAbove(main.get(), scene.get()));
}

}  // namespace

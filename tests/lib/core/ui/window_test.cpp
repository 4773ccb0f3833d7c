/*
 * Checks the window layer on live windows: message routing and lifetime, keeping on top and giving
 * back the keys, placing and subclassing of child controls, menus and the filter of the file
 * dialog. Probe stands in for a program's window, and much of the rest is read from the system
 * through handles. Stacking order belongs to the whole desktop, so the test on it asserts its
 * starting order before it acts.
 */
#include "lib/core/ui/window.h"

#include <gmock/gmock.h>

#include <optional>
#include <utility>

#include "lib/core/system/diagnostic.h"
#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/file_dialog.h"
#include "lib/core/ui/menu.h"
#include "lib/core/ui/view_control.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

// The routed handlers answer with a number of their own, so the result of SendMessage names the
// one that ran. onMessage passes on all but 0xC000, since the window still needs the default
// handling of the rest.
struct Probe : FCWindow {
    const char* className() const override { return "Probe"; }
    bool onClose() override { return mayClose; }
    LRESULT onUserMessage(UINT, WPARAM, LPARAM) override { return 1; }
    LRESULT onAppMessage(UINT, WPARAM, LPARAM) override { return 2; }
    LRESULT onCommand(WPARAM, LPARAM) override { return 3; }
    LRESULT onMessage(UINT message, WPARAM w, LPARAM l) override {
        return message == 0xC000 ? 4 : defaultProc(message, w, l);
    }
    LRESULT onChar(WPARAM, LPARAM) override { throw Diagnostic("Probe", "key"); }
    LRESULT onDropFiles(WPARAM, LPARAM) override { return 5; }
    void onPaint(PAINTSTRUCT*) override {
        if (paintFails)
            throw Diagnostic("Probe", "paint");
    }

    bool mayClose = true;
    bool paintFails = false;
};

// A child at 10, 20 of 100 by 50, thus with the edges 10, 20, 110, 70 that the placing test
// reckons from. For a child window the menu argument is the control's id.
HWND addChild(HWND parent, int id) {
    return CreateWindowA("STATIC", "", WS_CHILD, 10, 20, 100, 50, parent, reinterpret_cast<HMENU>(id), nullptr,
                         nullptr);
}

TEST(FCWindow, RoutesMessagesAndLivesAsLongAsItsObject) {
    Probe first;
    ASSERT_TRUE(first.create());
    EXPECT_FALSE(first.create());
    // The ends of the ranges: WM_USER up to 0x7FFF, WM_APP up to 0xBFFF, and 0xC000, where
    // registered messages start.
    const std::pair<UINT, LRESULT> routes[] = {{0x400, 1},  {0x7FFF, 1},     {0x8000, 2},
                                               {0xBFFF, 2}, {WM_COMMAND, 3}, {0xC000, 4}};
    for (const auto& [message, handler] : routes)
        EXPECT_EQ(SendMessageA(first.handle, message, 0, 0), handler) << message;

    first.mayClose = false;
    first.close();
    EXPECT_TRUE(first.isLive());
    first.mayClose = true;
    first.close();
    EXPECT_EQ(first.handle, nullptr);

    HWND second;
    {
        Probe window;
        ASSERT_TRUE(window.create());
        second = window.handle;
    }
    EXPECT_FALSE(IsWindow(second));
}

TEST(FCWindow, TakesNoDropWhileADialogHoldsIt) {
    Probe window;
    ASSERT_TRUE(window.create());
    EXPECT_EQ(SendMessageA(window.handle, WM_DROPFILES, 0, 0), 5);
    // Disabling keeps out mouse and keyboard input but not sent messages, so the window has to
    // turn the drop away itself.
    EnableWindow(window.handle, FALSE);
    EXPECT_EQ(SendMessageA(window.handle, WM_DROPFILES, 0, 0), 0);
}

TEST(FCWindow, ShowsWhatHandlersThrowAndDoesNotRepaintForEver) {
    ScriptedBoxes boxes;
    Probe window;
    window.create();
    SendMessageA(window.handle, WM_CHAR, 'a', 0);
    window.paintFails = true;
    // A paint that throws before the area is validated would bring WM_PAINT again and again;
    // exactly one "paint" in the list shows that it stops.
    window.redraw();
    window.update();
    EXPECT_THAT(boxes.texts(), testing::ElementsAre("key", "paint"));
}

/// Puts the window on top of all for the system alone, without a box of its own that decides it.
void putOnTopOfAll(HWND window) {
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
}

TEST(GiveTheKeys, LeavesAWindowKeptOnTopSoWhereverItLies) {
    Probe plain, kept, keptBelow;
    ASSERT_TRUE(plain.create() && kept.create() && keptBelow.create());
    // Lying first, above a window that is not kept on top; then above another kept on top.
    for (const bool aboveOneKeptOnTop : {false, true}) {
        // Put on top first, so that `kept` then lands above it and has a neighbour below that is
        // kept on top too.
        if (aboveOneKeptOnTop)
            putOnTopOfAll(keptBelow.handle);
        putOnTopOfAll(kept.handle);
        ASSERT_EQ(GetWindow(kept.handle, GW_HWNDPREV), nullptr) << "another window lies above all";
        ASSERT_EQ(isKeptOnTop(GetWindow(kept.handle, GW_HWNDNEXT)), aboveOneKeptOnTop);
        giveTheKeys(kept.handle, nullptr, Raised::OnDisplay);
        EXPECT_TRUE(isKeptOnTop(kept.handle)) << aboveOneKeptOnTop;
        EXPECT_EQ(GetForegroundWindow(), kept.handle) << aboveOneKeptOnTop;
    }
    giveTheKeys(plain.handle, nullptr, Raised::OnDisplay);
    EXPECT_EQ(GetForegroundWindow(), plain.handle);
    EXPECT_FALSE(isKeptOnTop(plain.handle));
    EXPECT_TRUE(isKeptOnTop(kept.handle) && isKeptOnTop(keptBelow.handle));
}

TEST(WindowsHeld, KeepWindowsOffTopUntilTheLastHoldEndsAndThenFollowTheirBoxes) {
    Probe ticked, unticked, tickedMeanwhile, untickedMeanwhile;
    ASSERT_TRUE(ticked.create() && unticked.create() && tickedMeanwhile.create() && untickedMeanwhile.create());
    const auto picksNone = [](HWND) { return false; };
    // A dialog that opens a box of its own, the box closing first or, as a hold of another window may, last.
    for (const bool innerEndsFirst : {true, false}) {
        SCOPED_TRACE(innerEndsFirst ? "inner hold ended first" : "outer hold ended first");
        keepOnTop(ticked.handle, true);
        keepOnTop(unticked.handle, false);
        keepOnTop(tickedMeanwhile.handle, false);
        keepOnTop(untickedMeanwhile.handle, true);
        ASSERT_TRUE(isKeptOnTop(ticked.handle) && isKeptOnTop(untickedMeanwhile.handle));

        // In optionals, so that either hold can end first; two plain locals would end only in
        // reverse order.
        std::optional<WindowsHeld> outer(std::in_place, picksNone);
        std::optional<WindowsHeld> inner(std::in_place, picksNone);
        // Changed during the hold: the new wishes show nothing yet, and win over the state from
        // before when the last hold ends.
        keepOnTop(tickedMeanwhile.handle, true);
        keepOnTop(untickedMeanwhile.handle, false);
        (innerEndsFirst ? inner : outer).reset();
        for (const Probe* window : {&ticked, &unticked, &tickedMeanwhile, &untickedMeanwhile})
            EXPECT_FALSE(isKeptOnTop(window->handle)) << "kept on top while a hold is still open";

        (innerEndsFirst ? outer : inner).reset();
        EXPECT_TRUE(isKeptOnTop(ticked.handle));
        EXPECT_FALSE(isKeptOnTop(unticked.handle));
        EXPECT_TRUE(isKeptOnTop(tickedMeanwhile.handle)) << "ticked while held";
        EXPECT_FALSE(isKeptOnTop(untickedMeanwhile.handle)) << "unticked while held";
    }
}

/// A window that the author presses another window of, the moment it gets the keys.
struct LeftAtOnce : Probe {
    LRESULT onActivate(WPARAM w, LPARAM l) override {
        // `pressed` is cleared as it is used, so the press is posted once and later activations
        // post nothing.
        if (LOWORD(w) != WA_INACTIVE && pressed)
            PostMessageA(std::exchange(pressed, nullptr), WM_LBUTTONDOWN, MK_LBUTTON, 0);
        return Probe::onActivate(w, l);
    }

    HWND pressed = nullptr;
};

TEST(KeysGivenBack, GoToTheWindowThatTheAuthorPressesAsTheyComeBack) {
    LeftAtOnce before;
    Probe target, pressed;
    ASSERT_TRUE(before.create() && target.create() && pressed.create());
    SetForegroundWindow(before.handle);
    {
        const KeysGivenBack keys(target.handle);
        // A drop's dialog has ended, leaving the keys with the window dropped on. Once they are back, the author
        // presses another window.
        SetForegroundWindow(target.handle);
        // Set only now, after the target has the keys, so the press answers the activation that
        // the end of `keys` causes and not an earlier one.
        before.pressed = pressed.handle;
    }
    EXPECT_EQ(GetForegroundWindow(), pressed.handle);
}

TEST(UxViewControl, RelocatesByItsRules) {
    Probe window;
    window.create();
    window.setSize(400, 300);
    const int width = window.rectWidth(), height = window.rectHeight();
    const HWND reference = addChild(window.handle, 2);
    UxViewControl view;
    view.attachWindow(window.handle, addChild(window.handle, 1));
    FCDialogBase anchored(window.handle);
    anchored.addPos(1, FCDialogBase::AnchorRight | FCDialogBase::AnchorBottom | FCDialogBase::StretchHeight);
    // The client area grows by `width` and 30 after both helpers have recorded the old places.
    // Each expected rectangle starts from those, not from the result of the case before.
    window.setSize(400 + width, 330);

    // From the highest digit the rules stand for left, top, right and bottom. Digit 0 keeps an
    // edge, 1 moves it with the growth (110 to 110 + width, 70 to 100), 2 scales it (10 to 20 and
    // 110 to 220 as the width doubles), 5 sets it 6 or 8 from the window's edge. A maximum of 100
    // in the high word cuts the 200 wide result to 20..120. Digit 4 places left and top beyond the
    // reference: 110 + 3 and 70 + 4.
    const struct {
        unsigned rules, maxSize;
        FCRect expected;
    } cases[] = {
        {0x0011, 0, {10, 20, 110 + width, 100}}, {0x2020, 0, {20, 20, 220, 70}},
        {0x2020, 100 << 16, {20, 20, 120, 70}},  {0x5555, 0, {6, 8, 2 * width - 6, height + 30 - 8}},
        {0x4444, 0, {113, 74, 117, 78}},
    };
    RECT rect;
    for (const auto& c : cases) {
        view.relocate(c.rules, reference, 0x03040608, c.maxSize);
        view.getChildRect(view.control, rect);
        EXPECT_EQ(FCRect(rect), c.expected) << std::hex << c.rules;
    }
    anchored.relayout();
    view.getChildRect(view.control, rect);
    // Anchored right, the control moves by `width`; StretchHeight keeps its top at 20 while the
    // bottom follows to 100.
    EXPECT_EQ(FCRect(rect), FCRect(10 + width, 20, 110 + width, 100));
}

TEST(UxSubclassContainer, RestoresTheItemAndMayOutliveIt) {
    UxSubclassContainer container;
    Probe window;
    window.create();
    const HWND child = addChild(window.handle, 1);
    SetWindowLongPtrA(child, GWLP_USERDATA, 77);
    const auto answer = [&](HWND item, UINT message, WPARAM w, LPARAM l) {
        return message == WM_APP ? 5 : container.callSavedProc(item, message, w, l);
    };
    container.subclass(window.handle, 1, answer);
    EXPECT_EQ(SendMessageA(child, WM_APP, 0, 0), 5);
    container.release();
    EXPECT_EQ(SendMessageA(child, WM_APP, 0, 0), 0);
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_USERDATA), 77);

    container.subclass(window.handle, 1, answer);
    // The item dies with its parent while still subclassed. The container must let go of it, as
    // its own destructor runs after the window's.
    window.close();
    EXPECT_EQ(container.control, nullptr);
}

TEST(FCMenu, IsBuiltFromATableAndEdited) {
    FCMenu menu(nullptr, {{1, "開く"}, {}, {"履歴", {{2, "表", MF_GRAYED}, {3, "裏"}}}});
    const HMENU popup = GetSubMenu(menu.menu, 0);
    EXPECT_EQ(isMenuItemEnabled(popup, 1, false), 1);
    // Item 2 lies one level deeper, so the search goes into nested menus; 0 means greyed and -1
    // not found.
    EXPECT_EQ(isMenuItemEnabled(popup, 2, false), 0);
    EXPECT_EQ(isMenuItemEnabled(popup, 9, false), -1);
    EXPECT_TRUE(menu.insertSubItem(0, 4, "先頭", 0, true));
    EXPECT_EQ(GetMenuItemID(popup, 0), 4u);
    EXPECT_EQ(GetMenuItemCount(popup), 4);
    EXPECT_FALSE(menu.insertSeparator(5, 0, true));
    EXPECT_EQ(menu.trackPopup(0, 0), 0);
}

TEST(FCFileDialog, SplitsItsFilterByCharacters) {
    FCFileDialog dialog;
    dialog.setFilter("ポーズ|*.txt,全て,*.*");  // ポ ends in the byte of '|'
    // sizeof counts the closing NUL after the written one, so the comparison covers the double NUL
    // that ends the filter list.
    constexpr char kExpected[] = "ポーズ\0*.txt\0全て\0*.*\0";
    EXPECT_EQ(std::string(dialog.ofn.lpstrFilter, sizeof kExpected), std::string(kExpected, sizeof kExpected));
}

}  // namespace

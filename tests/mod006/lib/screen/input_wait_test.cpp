/*
 * Checks how a waiting scenario learns of mouse, keyboard, pad and engine events, and how keys
 * move the cursor between items. A test queues messages or sets fields on the screen, calls the
 * wait, and compares the number returned, which is a kind of event plus an item, key or command,
 * and the state left on the screen. Time, cursor and clicks go through a substitute input that
 * records them. Where a key has to arrive during the wait, a second thread delivers it.
 */
#include <thread>

#include "lib/protocol/game_screen.h"
#include "runtime/host/exceptions.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"
#include "tests/mod006/lib/screen_fixture.h"

namespace {

using InputWait = ScreenFixture;
constexpr int kCapture = HostScreen::kNoKeyRelease | HostScreen::kKeepQueue | HostScreen::kCapturePresses;

// Timeouts of 100 and 200 are waited out in one piece, while 1000 is cut into ten waits of 100.
// The recorded waits are cleared for each case, as they would add up otherwise.
TEST_F(InputWait, TimesOutInRoundsOfTheSlice) {
    const struct {
        DWORD timeout;
        std::vector<DWORD> waits;
    } cases[] = {
        {100, {100}},
        {200, {200}},
        {1000, std::vector<DWORD>(10, 100)},
    };
    for (const auto& c : cases) {
        input.waits.clear();
        EXPECT_EQ(host.waitInput(c.timeout, HostScreen::kNoKeyRelease | HostScreen::kCapturePresses),
                  WaitResult::kTimeout);
        EXPECT_EQ(input.waits, c.waits) << c.timeout;
        EXPECT_EQ(screen->inputWait.slice, 250);
        EXPECT_TRUE(screen->inputEnabled);
    }
    // Input stays enabled between waits, so that a script can wait again without losing events;
    // endInput is what turns it off.
    host.endInput();
    EXPECT_FALSE(screen->inputEnabled);
}

TEST_F(InputWait, ACapturedPressIsAClickAtItsRelease) {
    const auto panel = addPanel(1, 10, 10);
    send(WM_LBUTTONDOWN, 12, 12);
    send(WM_LBUTTONUP, 12, 12);
    // A click is the bare item number, with no kPointer added, and the release has cleared the
    // captured item back to -1.
    EXPECT_EQ(host.waitInput(1000, kCapture), idOf(1));
    EXPECT_EQ(screen->inputWait.hoveredItem, idOf(1));
    EXPECT_EQ(screen->inputWait.pressedItem, -1);
}

// The distance from the press at x = 12 decides: one pixel is still no drag, two start it, and a
// further move continues it. While the button is down the result names the panel; the release that
// ends the drag gives kPointer with 0 instead.
TEST_F(InputWait, ADragReportsItsPhases) {
    const auto panel = addPanel(1, 10, 10);
    const auto phase = [&] { return screen->buttonState & HostScreen::kDragPhase; };
    send(WM_LBUTTONDOWN, 12, 12);
    send(WM_MOUSEMOVE, 13, 12);
    EXPECT_EQ(host.waitInput(1000, kCapture), WaitResult::kPointer + idOf(1)) << "a move of one pixel";
    EXPECT_EQ(phase(), 0u);
    send(WM_MOUSEMOVE, 14, 12);
    EXPECT_EQ(host.waitInput(1000, kCapture), WaitResult::kPointer + idOf(1));
    EXPECT_EQ(phase(), HostScreen::kDragStarted);
    send(WM_MOUSEMOVE, 16, 12);
    EXPECT_EQ(host.waitInput(1000, kCapture), WaitResult::kPointer + idOf(1));
    EXPECT_EQ(phase(), HostScreen::kDragging);
    send(WM_LBUTTONUP, 16, 12);
    EXPECT_EQ(host.waitInput(1000, kCapture), WaitResult::kPointer + 0) << "the end of a drag, with the key value";
    EXPECT_EQ(phase(), HostScreen::kDragEnded);
}

TEST_F(InputWait, ASecondPressDoesNotReplaceTheCapturedOne) {
    const auto first = addPanel(1, 0, 0);
    const auto second = addPanel(2, 20, 0);
    send(WM_LBUTTONDOWN, 1, 1);
    send(WM_LBUTTONDOWN, 21, 1);
    // The second press neither ends the wait nor takes over: the first panel remains the pressed
    // one until the release.
    EXPECT_EQ(host.waitInput(200, kCapture), WaitResult::kTimeout);
    EXPECT_EQ(screen->inputWait.pressedItem, idOf(1));
}

TEST_F(InputWait, ReportsAnEntryOnlyForAPanelThatAsksForIt) {
    const auto quiet = addPanel(1, 0, 0);
    const auto loud = addPanel(2, 20, 0);
    loud->control = FCLSIControl::kReportEntry;
    // Moving over the quiet panel is no event at all, so the wait runs out. Leaving the loud one
    // for (40, 40), outside both, is reported as item 0.
    send(WM_MOUSEMOVE, 1, 1);
    EXPECT_EQ(host.waitInput(200, kWait), WaitResult::kTimeout);
    send(WM_MOUSEMOVE, 21, 1);
    EXPECT_EQ(host.waitInput(200, kWait), WaitResult::kPointer + idOf(2));
    send(WM_MOUSEMOVE, 40, 40);
    EXPECT_EQ(host.waitInput(200, kWait), WaitResult::kPointer + idOf(0)) << "the layer itself";
}

TEST_F(InputWait, ClassifiesTheOtherRecordsAndEvents) {
    send(WM_RBUTTONDOWN, 5, 6);
    EXPECT_EQ(host.waitInput(200, kWait), WaitResult::kRightPress);
    EXPECT_EQ(screen->inputWait.pointer, FCPoint(5, 6));
    EXPECT_EQ(screen->inputWait.rightClickItem, idOf(0));
    // A button message with this wParam is no press: its lParam is the number of a command, which
    // the wait adds to kCommand.
    SendMessageA(screen->handle, WM_LBUTTONDOWN, FCLVMouseInput::kPostedCommand, 12);
    EXPECT_EQ(host.waitInput(200, kWait), WaitResult::kCommand + 12);

    const FCEvent extra(true, true);
    EXPECT_EQ(host.waitInput(200, kWait, 0, 0, nullptr, nullptr, extra.handle()), WaitResult::kExtraEvent);

    // The flag ends a wait that has kAbortable, and the wait clears it, so that one request ends
    // one wait.
    screen->inputStatus |= FCLayerViewport::kJumpRequested;
    EXPECT_EQ(host.waitInput(200, kWait | HostScreen::kAbortable), WaitResult::kAborted);
    EXPECT_FALSE(screen->inputStatus & FCLayerViewport::kJumpRequested);
}

// The bits are weighed together. 0x10000 alone asks to enter; with 0x800000 the result is 0;
// 0x200000 on top makes it an end and sets endFlags to 1; 0x100000 as well turns the result back
// to enter but leaves endFlags at 1.
TEST_F(InputWait, AnswersTheEnginesRequestAtATimeout) {
    const struct {
        int request;
        int result;
        unsigned endFlags;
    } cases[] = {
        {0x10000, WaitResult::kRequestedEnter, 0},
        {0x10000 | 0x800000, 0, 0},
        {0x10000 | 0x800000 | 0x200000, WaitResult::kRequestedEnd, 1},
        {0x10000 | 0x800000 | 0x200000 | 0x100000, WaitResult::kRequestedEnter, 1},
    };
    for (const auto& c : cases) {
        screen->inputWait.request = c.request;
        EXPECT_EQ(host.waitInput(1000, kWait), c.result) << std::hex << c.request;
        EXPECT_EQ(screen->inputWait.endFlags, c.endFlags);
        // The wait consumes the request, so the next timeout doesn't answer it again.
        EXPECT_EQ(screen->inputWait.request, InputWaitState::kNoRequest);
    }
}

TEST_F(InputWait, ATimeoutCanKeepThePointAndItsItem) {
    const auto panel = addPanel(1, 10, 10);
    // With this option a timeout also records where the cursor was and which item lay there. (12,
    // 13) is within the panel at (10, 10).
    screen->inputWait.options = HostScreen::kKeepTimeoutPoint;
    input.cursor = {12, 13};
    EXPECT_EQ(host.waitInput(100, kWait), WaitResult::kTimeout);
    EXPECT_EQ(screen->inputWait.timeoutPoint, FCPoint(12, 13));
    EXPECT_EQ(screen->inputWait.timeoutItem, idOf(1));
}

TEST_F(InputWait, TimedOutRoundsRefreshTheHoverAtMostEveryQuarterSecond) {
    const auto panel = addPanel(1, 10, 10);
    panel->control = FCLSIControl::kReportEntry;
    // The cursor is kept in desktop coordinates, so the point over the panel has to be converted
    // from the window's.
    POINT over{12, 12};
    ClientToScreen(screen->handle, &over);
    input.cursor = over;
    // The time adds up over separate waits: after 200 milliseconds the quarter second is not
    // reached, and after 100 more, at 300, the refresh is due.
    EXPECT_EQ(host.waitInput(200, kWait), WaitResult::kTimeout);
    EXPECT_FALSE(screen->inputWait.refreshHover) << "not yet a quarter of a second";
    EXPECT_EQ(host.waitInput(100, kWait), WaitResult::kTimeout);
    EXPECT_TRUE(screen->inputWait.refreshHover);
    // The next round posts a move at the cursor, which reaches the item once the window has handled it.
    EXPECT_EQ(host.waitInput(100, kWait), WaitResult::kTimeout);
    EXPECT_FALSE(screen->inputWait.refreshHover);
    // The posted move only sits in the window's queue until the messages are pumped. The last wait
    // then sees it as an entry to the panel, which was told to report one.
    pumpMessages();
    EXPECT_EQ(host.waitInput(100, kWait), WaitResult::kPointer + idOf(1));
}

using Navigation = ScreenFixture;

TEST_F(Navigation, TabGoesToTheNextItemInOrderAndWraps) {
    EXPECT_EQ(host.navigate(VK_TAB, 0, 0, nullptr, nullptr), 0) << "nothing registered";
    // The numbers 3, 1, 2 differ from the order of registration on purpose: Tab must go by
    // registration.
    const auto a = addPanel(3, 0, 0);
    const auto b = addPanel(1, 20, 0);
    const auto c = addPanel(2, 40, 0);
    EXPECT_EQ(host.navigate(VK_TAB, 0, 0, nullptr, nullptr), 1);
    EXPECT_EQ(FCPoint(input.cursor), FCPoint(4, 3)) << "the first registered item's centre";
    // navigate moves only the cursor, so the test sets the hovered item itself. From item 1 at x =
    // 20 Tab goes to item 2, whose centre is x = 44, and from there, the last, back to item 3 at x
    // = 4.
    screen->inputWait.hoveredItem = idOf(1);
    host.navigate(VK_TAB, 0, 0, nullptr, nullptr);
    EXPECT_EQ(FCPoint(input.cursor), FCPoint(44, 3));
    screen->inputWait.hoveredItem = idOf(2);
    host.navigate(VK_TAB, 0, 0, nullptr, nullptr);
    EXPECT_EQ(FCPoint(input.cursor), FCPoint(4, 3));
    // Item 2 is still the hovered one, so left gives the item registered before it, at x = 24.
    host.navigate(VK_LEFT, 0, 0, nullptr, nullptr);
    EXPECT_EQ(FCPoint(input.cursor), FCPoint(24, 3));
}

TEST_F(Navigation, AGridWrapsAndFollowsItsLinks) {
    const auto a = addPanel(1, 0, 0);
    const auto b = addPanel(2, 20, 0);
    const auto c = addPanel(3, 40, 0);
    const int grid[] = {1, 2, 3};
    screen->inputWait.hoveredItem = idOf(3);
    // The grid is 3 wide and 1 high. Item 3 stands in the last column, so right wraps to item 1.
    EXPECT_EQ(host.navigate(VK_RIGHT, 3, 1, grid, nullptr), 1);
    EXPECT_EQ(FCPoint(input.cursor), FCPoint(4, 3));

    // Only item 1 has a record. Down leads from it to item 3 at x = 44, and up from item 3 finds
    // the way back although that item has no record.
    const FCLVLinkRecord links[] = {{1, 0, 0, 3, 2}, {-1, 0, 0, 0, 0}};
    screen->inputWait.hoveredItem = idOf(1);
    screen->inputWait.navigationKey = 0;
    host.navigate(VK_DOWN, 0, 0, nullptr, links);
    EXPECT_EQ(FCPoint(input.cursor), FCPoint(44, 3));
    screen->inputWait.hoveredItem = idOf(3);
    EXPECT_EQ(host.navigate(VK_UP, 0, 0, nullptr, links), 1) << "back the way it came";
    EXPECT_EQ(FCPoint(input.cursor), FCPoint(4, 3));
}

TEST_F(Navigation, EnterClicksOnlyOverTheScreen) {
    const auto a = addPanel(1, 0, 0);
    input.cursor = {10, 10};
    EXPECT_EQ(host.navigate(VK_RETURN, 0, 0, nullptr, nullptr), 1);
    // (100, 100) is outside the screen, so the key is left unused with 0 and the count of clicks
    // stays at 1.
    input.cursor = {100, 100};
    EXPECT_EQ(host.navigate(VK_SPACE, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(input.clicks, 1);
}

}  // namespace

namespace {

/// A scenario manager whose window thread is not needed: keys are handed to a waiting scenario as its thread would.
class KeyInput : public ScreenFixture {
protected:
    KeyInput() {
        screen->scenario = &scenario;
        input.blocking = true;
    }
    // The screen belongs to the base class and outlives this class's scenario, so it must not keep
    // the pointer.
    ~KeyInput() override { screen->scenario = nullptr; }

    /// Runs the wait while another thread presses the key whenever the wait listens. With `thenAbort`, the wait is
    /// asked to end a while after the first press.
    int waitWithKey(int key, DWORD timeout, unsigned flags, bool thenAbort = false) {
        // Shared by the two threads. It lets the presser stop when the wait ends for a reason
        // other than its key.
        std::atomic<bool> done = false;
        std::thread presser([&] {
            // A key that comes before the first round is taken by the wait's setting up.
            while (!done && input.waitCount == 0)
                Sleep(1);
            Sleep(10);
            while (!done) {
                // The exchange takes the flag in one step, so one round of listening gets one key.
                // The code is stored before the event is set, because the wait reads it on waking.
                // If the wait goes on after a key, the next round gets the same key again.
                if (manager.waiting.exchange(false)) {
                    manager.inputCode = key;
                    manager.inputEvent.set();
                    if (thenAbort) {
                        // The pause gives the wait time to act on the key before it is told to
                        // end; the presser then returns so that no further key comes.
                        Sleep(50);
                        screen->inputStatus |= FCLayerViewport::kJumpRequested;
                        return;
                    }
                }
                Sleep(1);
            }
        });
        const int result = host.waitInput(timeout, flags);
        done = true;
        // The presser uses this function's locals by reference, so it must have ended before the
        // return.
        presser.join();
        return result;
    }

    FCZuvov manager{nullptr};
    FCScenario scenario{&manager};
};

constexpr unsigned kKeys = HostScreen::kNoKeyRelease | HostScreen::kKeepQueue;

TEST_F(KeyInput, ReturnsAKeyThatNothingTakes) {
    EXPECT_EQ(waitWithKey('A', INFINITE, kKeys), WaitResult::kKey + 'A');
    EXPECT_EQ(waitWithKey(VK_TAB, INFINITE, kKeys | HostScreen::kNavigate), WaitResult::kKey + VK_TAB)
        << "with no item to go to";
    // Two codes are not passed on as keys: 0xFFF1 becomes kSystemKey, and -2 ends even an endless
    // wait as a timeout.
    EXPECT_EQ(waitWithKey(0xFFF1, INFINITE, kKeys), WaitResult::kSystemKey);
    EXPECT_EQ(waitWithKey(-2, INFINITE, kKeys), WaitResult::kTimeout);
}

TEST_F(KeyInput, TabMovesToAnItemButShiftTabComesBack) {
    const auto panel = addPanel(1, 10, 10);
    // A Tab that finds an item doesn't end the wait, and this one has no time limit, so it needs
    // the abort to come back.
    EXPECT_EQ(waitWithKey(VK_TAB, INFINITE, kKeys | HostScreen::kNavigate | HostScreen::kAbortable, true),
              WaitResult::kAborted);
    EXPECT_EQ(FCPoint(input.cursor), FCPoint(14, 13)) << "the key moved the cursor, and the wait went on";
    // With Shift held the same key is returned to the caller, though the panel is still there to
    // go to.
    input.held = {VK_SHIFT};
    EXPECT_EQ(waitWithKey(VK_TAB, INFINITE, kKeys | HostScreen::kNavigate), WaitResult::kKey + VK_TAB);
}

TEST_F(KeyInput, PadBitsAreTheKeysOfTheirFirstMatch) {
    input.blocking = false;  // the pad's event is set before each wait, and an ignored one lets the time run out
    screen->pad.present = true;
    screen->pad.enterMask = 0x10;
    screen->pad.escapeMask = 0x20;
    screen->joystickEvent.create(false, false);
    // The masks for enter and escape are tried before the directions, so 0x10 with 0x1 is Enter,
    // not left. Of 0x2 and 0x4 together the first counts, which is right. 0x40 matches nothing and
    // the wait times out.
    const struct {
        unsigned bits;
        int result;
    } cases[] = {
        {0x10 | 0x1, WaitResult::kKey + VK_RETURN},
        {0x20 | 0x1, WaitResult::kKey + VK_ESCAPE},
        {0x1, WaitResult::kKey + VK_LEFT},
        {0x2 | 0x4, WaitResult::kKey + VK_RIGHT},
        {0x4, WaitResult::kKey + VK_UP},
        {0x8, WaitResult::kKey + VK_DOWN},
        {0x40, WaitResult::kTimeout},
    };
    for (const auto& c : cases) {
        screen->pad.bits = c.bits;
        screen->joystickEvent.set();
        EXPECT_EQ(host.waitInput(100, kKeys), c.result) << std::hex << c.bits;
        // Bits that gave a key are remembered, while ignored ones leave -1.
        EXPECT_EQ(screen->pad.lastBits, c.result == WaitResult::kTimeout ? -1 : static_cast<int>(c.bits));
    }
    screen->joystickEvent.close();
}

TEST_F(KeyInput, TheStopOfTheScenarioEndsTheWait) {
    // The event is set before the wait begins, so a wait without time limit must notice it by
    // itself. It leaves by an exception instead of a result.
    manager.stopEvent.set();
    EXPECT_THROW(host.waitInput(INFINITE, kKeys), ExitScenarioException);
    manager.stopEvent.reset();
}

}  // namespace

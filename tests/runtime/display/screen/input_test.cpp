/*
 * Checks how window messages become entries in a game screen's input queue. Messages are sent
 * straight to the screen's window, and drain() then fetches the queue through the same message
 * interface that a game uses. Clicks, posted commands, finished sounds, drags, dropped files and
 * clipboard texts are covered, along with what happens to them while input is off.
 */
#include <shlobj.h>

#include "lib/core/system/clipboard.h"
#include "lib/protocol/game_screen.h"
#include "tests/runtime/display/screen/game_screen.h"

namespace {

using Input = FCLVMouseInput;
using Inputs = std::vector<Input>;

class ScreenInput : public testing::Test {
protected:
    LRESULT send(UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageA(screen->handle, message, w, l); }
    Inputs drain() {
        Inputs all;
        // Starts each round with an empty entry; a kind of None after the call means that the
        // queue is exhausted.
        for (Input next; send(kScreenPopInput, 0, reinterpret_cast<LPARAM>(&next)), next.kind != Input::None; next = {})
            all.push_back(next);
        return all;
    }

    Stage stage{64, 48};
    std::unique_ptr<FCLayerViewport> screen = stage.openScreen(64, 48);
};

TEST_F(ScreenInput, ClicksNeedInputEnabledButCommandsAndSoundsDoNot) {
    send(WM_LBUTTONDOWN, 0, MAKELPARAM(1, 2));
    send(WM_LBUTTONDOWN, Input::kPostedCommand, 70000);
    screen->soundAwaited = 8;
    screen->onFinish(8);
    screen->onFinish(5);
    pumpMessages();
    screen->inputEnabled = true;
    send(WM_RBUTTONDOWN, 0, MAKELPARAM(-1, 4));
    // Without a place to store the entry nothing is taken, so the three inputs are still there
    // below.
    send(kScreenPopInput);
    send(kScreenGetActiveWindow);
    // A command keeps its full 32-bit value, 70000, but a click's x is an unsigned word, so -1
    // becomes 65535.
    EXPECT_EQ(drain(), (Inputs{{70000, 0, Input::Command}, {5, 0, Input::Sound}, {65535, 4, Input::RightDown}}));
    // The awaited sound sets a flag above its number instead of queueing an input, as sound 5 did.
    EXPECT_EQ(screen->soundAwaited, 0x10008);
}

TEST_F(ScreenInput, AFullQueueIsEmptied) {
    screen->inputEnabled = true;
    // The moves 0 to 199 fill the queue. The next one finds it full, empties it and is then the
    // only entry.
    for (int x = 0; x <= 200; ++x)
        send(WM_MOUSEMOVE, 0, x);
    EXPECT_EQ(drain(), (Inputs{{200, 0, Input::Move}}));
}

TEST_F(ScreenInput, ADragSwallowsClicksAndReportsItsEnd) {
    const auto* drag = reinterpret_cast<FCWindow*>(send(kScreenStartDrag, MAKEWPARAM(5, 5), MAKELPARAM(20, 10)));
    ASSERT_NE(drag, nullptr);
    // Saved now because the drag window is gone once the button is released.
    const HWND window = drag->handle;
    EXPECT_EQ(send(kScreenStartDrag), 0);
    send(WM_LBUTTONDOWN, Input::kPostedCommand, 1);
    send(WM_MOUSEMOVE);
    send(WM_LBUTTONUP, 0, MAKELPARAM(3, 4));
    // The posted command 1 is swallowed, though commands otherwise pass with input off. The
    // release is reported after the command that ends the drag.
    EXPECT_EQ(drain(), (Inputs{{1230, 0, Input::Command}, {3, 4, Input::LeftUp}}));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScreenInput, ADropIsFinishedEvenWhileInputIsOff) {
    struct Drop {
        // The names start right after the header and are not wide. The zeros that fill the array
        // also end the list of names.
        DROPFILES header{sizeof(DROPFILES), {3, 4}, FALSE, FALSE};
        char names[16] = "C:\\表.zup";
    };
    for (const bool enabled : {true, false}) {
        const HGLOBAL drop = GlobalAlloc(GHND, sizeof(Drop));
        *static_cast<Drop*>(GlobalLock(drop)) = {};
        GlobalUnlock(drop);
        screen->inputEnabled = enabled;
        send(WM_DROPFILES, reinterpret_cast<WPARAM>(drop));
        // Only a freed handle gives this value, so the drop was released in both rounds.
        EXPECT_EQ(GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE)) << enabled;
        // The refused second drop leaves the list empty, though the first round's input is still
        // queued.
        EXPECT_EQ(screen->droppedFiles.count(), enabled ? 1 : 0);
    }
    EXPECT_EQ(drain(), (Inputs{{3, 4, Input::Drop}}));
}

TEST_F(ScreenInput, TakesTextsOfOtherProgramsFromTheClipboard) {
    POINT origin{};
    ClientToScreen(screen->handle, &origin);
    FCClipboardLocalText palette(stage.handle, kPaletteToolTextFormat);
    // The text begins with ticket 77, so 76 does not match and adds no file. Both calls still get
    // the same reply and use up the text.
    for (const LPARAM ticket : {76, 77}) {
        palette.setText("77,30,20,表.zup");
        EXPECT_EQ(send(kScreenPaletteToolDrop, 0, ticket), 12345);
        EXPECT_TRUE(palette.getText().empty());
    }
    ASSERT_EQ(screen->droppedFiles.count(), 1);
    EXPECT_STREQ(screen->droppedFiles.head()->item->c_str(), "表.zup");

    FCClipboardLocalText(stage.handle, kEngineTextFormat).setText("jump");
    send(kScreenEngineText);
    send(kScreenEngineText, kScreenWithoutText);
    EXPECT_STREQ(screen->receivedText.c_str(), "jump");
    EXPECT_EQ(screen->inputStatus, 0x40000u);
    // The drop was given in screen coordinates and arrives relative to the client area.
    EXPECT_EQ(
        drain(),
        (Inputs{{30 - origin.x, 20 - origin.y, Input::Drop}, {1232, 0, Input::Command}, {1232, 1, Input::Command}}));
}

}  // namespace

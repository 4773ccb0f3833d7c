#include <algorithm>
#include <optional>

#include "tests/journeys/journey.h"

namespace {

/// A point of the window, on the screen, that none of the other windows lies on.
std::optional<POINT> uncoveredPoint(HWND window, std::initializer_list<HWND> others) {
    constexpr int kStep = 8;
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    for (int y = rect.top + kStep; y < rect.bottom; y += kStep) {
        for (int x = rect.left + kStep; x < rect.right; x += kStep) {
            const POINT point{x, y};
            if (std::ranges::none_of(others, [point](HWND other) {
                    RECT covered{};
                    return GetWindowRect(other, &covered) && PtInRect(&covered, point);
                }))
                return point;
        }
    }
    return std::nullopt;
}

/// Clicks the window with the display's own mouse where none of the other windows lies on it.
void clickUncovered(const Remote& window, std::initializer_list<HWND> others) {
    const std::optional<POINT> free = uncoveredPoint(window.handle, others);
    ASSERT_TRUE(free) << "a part of " << window.text() << " that no window lies on";
    runOnDisplay("mousemove " + std::to_string(free->x) + " " + std::to_string(free->y) + " click 1");
}

/// Clicks the window's title bar with the display's own mouse, left of its middle, away from its icon and buttons.
void clickTitleBar(const Remote& window) {
    RECT frame{};
    GetWindowRect(window.handle, &frame);
    RECT client{};
    GetClientRect(window.handle, &client);
    MapWindowPoints(window.handle, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const int x = (frame.left * 2 + frame.right) / 3;
    const int y = (std::max<int>(frame.top, 0) + client.top) / 2;
    runOnDisplay("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

/// Moves a window of another program into one of the screen's bottom corners, out of the main window's way.
void moveToCorner(HWND window, bool right) {
    RECT rect{};
    GetWindowRect(window, &rect);
    SetWindowPos(window, nullptr, right ? GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left) : 0,
                 GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool hasTheKeys(const Remote& window) {
    return GetForegroundWindow() == window.handle && focusedOnDisplay() == window.text();
}

class BoxFocus : public Journey {
protected:
    static constexpr Scene kScene{1, 2, "sunset"};

    BoxFocus() { makeSample(); }

    /// The window manager hands the keys on at its own pace; they have to come soon and stay.
    static void expectTheKeys(const Remote& window, const char* after) {
        constexpr DWORD kComing = 3000;
        constexpr DWORD kSettling = 1500;
        constexpr DWORD kLook = 50;
        for (const DWORD start = GetTickCount(); !hasTheKeys(window) && GetTickCount() - start < kComing;)
            Sleep(kLook);
        Sleep(kSettling);
        EXPECT_TRUE(hasTheKeys(window)) << window.text() << " after " << after << "; the keys are with "
                                        << Remote{GetForegroundWindow()}.text() << ", and the display's with "
                                        << focusedOnDisplay();
    }
};

TEST_F(BoxFocus, ABoxGivesTheKeysBackToTheDialogThatOpenedItHoweverTheAuthorClickedMeanwhile) {
    enum { kAddBacklogScreen = 40236, kAddSnapshot = 40359 };
    enum Item {
        HasSpecialColours = 1079,
        PickButtonColour = 1650,
        BrowseWindow = 1636,
        NameFont = 1432,
        PickFolder = 1646
    };
    openLatestProject();
    const SceneWindow scene = openScene(kScene);

    const struct {
        const char* box;
        int addLine;
        const char* dialog;
        int button;
    } cases[] = {
        {"the colour box", kAddBacklogScreen, "ログ表示画面定義", PickButtonColour},
        {"the file chooser", kAddBacklogScreen, "ログ表示画面定義", BrowseWindow},
        {"the font box", kAddBacklogScreen, "ログ表示画面定義", NameFont},
        {"the folder browser", kAddSnapshot, "スナップショットの作成", PickFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        scene.command(c.addLine);
        const Remote dialog = Remote::titled(c.dialog);
        if (c.button == PickButtonColour)
            dialog.tick(HasSpecialColours);
        // The author has moved the dialog and then the box away from the main window, and starts in the dialog.
        moveToCorner(dialog.handle, false);
        clickTitleBar(dialog);
        await("the dialog with the keys", [&] { return hasTheKeys(dialog); });
        dialog.command(c.button);
        const Remote box = Remote::matching(
            "the box", [&](const Remote& window) { return GetWindow(window.handle, GW_OWNER) == dialog.handle; });
        moveToCorner(box.handle, true);

        // The author turns to the dialog and to the main window, which the box holds: each brings the box back. The
        // author then clicks the box and leaves it with Escape.
        clickTitleBar(dialog);
        expectTheKeys(box, "a click on the held dialog");
        clickUncovered(editor, {box.handle, dialog.handle, scene.handle});
        expectTheKeys(box, "a click on the held main window");
        clickTitleBar(box);
        await("the box with the keys", [&] { return hasTheKeys(box); });
        pressOnDisplay("Escape");
        await("the end of the box", [&] { return !IsWindow(box.handle); });
        expectTheKeys(dialog, c.box);
        Remote{GetDesktopWindow()}.photograph(c.box);
        dialog.closeWith(IDCANCEL);
    }
}

}  // namespace

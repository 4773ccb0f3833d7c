#include <gtest/gtest.h>

#include "lib/core/files/byte_reader.h"
#include "lib/protocol/register_viewer.h"
#include "runtime/display/windows/popup_viewport.h"
#include "runtime/host/exceptions.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"
#include "tests/support/temp_folder.h"

namespace {

class Viewer : public FCWindow {
public:
    LRESULT onCopyData(WPARAM, LPARAM l) override {
        const auto& data = *reinterpret_cast<COPYDATASTRUCT*>(l);
        received.emplace_back(data.dwData, std::string(static_cast<const char*>(data.lpData), data.cbData));
        return 0;
    }

    std::vector<std::pair<DWORD, std::string>> received;
};

class Manager : public testing::Test {
protected:
    static HWND created(FCWindow& window) {
        window.create();
        return window.handle;
    }

    /// Runs the work on another thread, while this one serves the top window.
    static void asScenario(const std::function<void()>& work) {
        FCThread thread;
        thread.start(work);
        while (thread.wait(1) == WAIT_TIMEOUT) {
            for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
                DispatchMessageA(&message);
        }
    }

    FCVWin* request(int kind, const char* name, const char* parent = "") {
        return FCWinRequest(&manager).create(
            {.kind = kind, .rect = {0, 0, 64, 48}, .parentName = parent, .name = name});
    }

    FCWindow top;
    FCZuvov manager{created(top)};
};

TEST_F(Manager, CreatesAndDestroysWindowsByName) {
    asScenario([this] {
        for (const int kind : {5, 6, 7, 8, 12, 13, 14}) {
            const FCVWin* window = request(kind, "w");
            ASSERT_TRUE(window && window->isLive()) << kind;
            EXPECT_EQ(window->classType(), kind == 8 ? 6 : kind);
            EXPECT_EQ(request(TextViewportKind, "w"), window);
            EXPECT_EQ(manager.findWindow("wClient") != nullptr, window->classType() == PopupKind);
            const HWND handle = window->handle;
            manager.requestWinDestroy("w");
            EXPECT_TRUE(!IsWindow(handle) && manager.windows.empty()) << kind;
        }
        EXPECT_FALSE(request(99, "unknown"));
        EXPECT_FALSE(request(TextViewportKind, "orphan", "nobody"));
        EXPECT_TRUE(request(PopupKind, "left over"));
    });
}

TEST_F(Manager, AShortPressOnADraggablePopupIsAClick) {
    asScenario([this] {
        constexpr int kWhole = FCWinRequest::Parameters::kWholeScreen;
        const FCVWin* popup = FCWinRequest(&manager).create(
            {.kind = FramelessPopupKind, .rect = {kWhole, kWhole, kWhole, kWhole}, .name = "w", .value2 = 1});
        ASSERT_TRUE(popup);
        FCRect place;
        popup->getWindowRect(place);
        EXPECT_EQ(place.width(), GetSystemMetrics(SM_CXSCREEN));

        const FCVWin* inner = manager.findWindow("wClient");
        const HANDLE answered = manager.armInput(FCZuvov::kAnyInput);
        inner->postMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        inner->postMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(12, 8));
        inner->postMessage(WM_LBUTTONUP, 0, MAKELPARAM(12, 8));
        ASSERT_EQ(WaitForSingleObject(answered, 20000), WAIT_OBJECT_0);
        EXPECT_EQ(manager.inputCode, VK_LBUTTON);
        EXPECT_EQ(manager.inputParameter, MAKELPARAM(12, 8));
    });
}

TEST_F(Manager, MapsInputByMode) {
    const struct {
        int mode;
        std::vector<int> keys;
        int result;
    } cases[] = {
        {FCZuvov::kClickWait, {'A', VK_SHIFT, VK_SPACE}, VK_RETURN},
        {FCZuvov::kClickWait, {VK_RBUTTON}, VK_ESCAPE},
        {FCZuvov::kAnyInput, {VK_CONTROL, 'A'}, 'A'},
    };
    for (const auto& c : cases) {
        const HANDLE answered = manager.armInput(c.mode);
        for (const int key : c.keys)
            SendMessageA(top.handle, WM_KEYDOWN, key, 0);
        ASSERT_EQ(WaitForSingleObject(answered, 20000), WAIT_OBJECT_0);
        EXPECT_EQ(manager.inputCode, c.result);
    }
    EXPECT_EQ(manager.waitInput(1, FCZuvov::kAnyInput, true), WAIT_TIMEOUT);
    manager.requestStop();
    EXPECT_THROW(manager.waitInput(FCZuvov::kForever, FCZuvov::kAnyInput, false), ExitScenarioException);
}

TEST_F(Manager, ServesARegisterViewer) {
    using namespace register_viewer;
    using namespace std::string_literals;
    const TempFolder folder;
    Viewer viewer;
    const auto self = reinterpret_cast<WPARAM>(created(viewer));
    const auto send = [this](UINT message, WPARAM w = 0, LPARAM l = 0) {
        return SendMessageA(top.handle, message, w, l);
    };
    EXPECT_EQ(send(Attach, self), reinterpret_cast<LRESULT>(top.handle));
    send(SendIntRegs);

    FCScenario scenario(&manager);
    scenario.initialize("game", 2, 2, 1, false, folder.path());
    send(SetIntReg, 1, 7);
    send(SetIntReg, 2, 9);
    send(SetSysReg, 0, 5);
    char unterminated[] = "abcdef";
    COPYDATASTRUCT text{0x7F000001, 3, unterminated};
    send(WM_COPYDATA, self, reinterpret_cast<LPARAM>(&text));
    text.cbData = 1;
    send(WM_COPYDATA, self + 1, reinterpret_cast<LPARAM>(&text));
    send(SendIntRegs);
    send(SendStrReg, 1);
    send(SendStrReg, 2);

    EXPECT_EQ(viewer.received, (decltype(viewer.received){{0x1000002, "\0\0\0\0\7\0\0\0"s}, {0x3000001, "abc\0"s}}));
    EXPECT_TRUE(folder.read("game.system.dat").ends_with("\5\0\0\0"s));
}

}  // namespace

// A game folder with the real runtime in it, started as a process of its own.
#pragma once

#include <gtest/gtest.h>

#include "lib/core/files/file.h"
#include "lib/core/files/ini_file.h"
#include "tests/support/eventually.h"
#include "tests/support/locations.h"
#include "tests/support/temp_folder.h"

class RunningGame : public testing::Test {
protected:
    RunningGame() {
        folder.write("game\\Stagora.ini",
                     "[setting]\r\nCLASS=Probe\r\nTITLE=Probe\r\nUSER_FOLDER=save\r\n"
                     "[release]\r\nscenario=sc00.dll\r\nentry=start\r\n");
        folder.makeFolder("game\\save");
        ini.open(folder.path("game\\Stagora.ini"));
        for (const std::string name : {"Stagora.exe", "hostcore.dll", "sc00.dll"})
            install(productPath("data\\Stagora\\" + name), name);
    }
    ~RunningGame() override {
        if (process && TerminateProcess(process.get(), 1))
            WaitForSingleObject(process.get(), INFINITE);
    }

    void install(const std::string& source, const std::string& name) const {
        folder.write("game\\" + name, readWholeFile(source));
    }

    void start(const std::string& arguments = {}) {
        std::string commandLine = "Stagora.exe " + arguments;
        STARTUPINFOA startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        ASSERT_TRUE(CreateProcessA(folder.path("game\\Stagora.exe"), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, folder.path("game"), &startup, &started));
        CloseHandle(started.hThread);
        process.reset(started.hProcess);
    }

    bool endsWell() const { return exitCode() == 0; }
    DWORD exitCode() const {
        DWORD code = STILL_ACTIVE;
        eventually([&] { return GetExitCodeProcess(process.get(), &code) && code != STILL_ACTIVE; });
        return code;
    }

    static HWND frame() { return FindWindowA("Probe.wndclass", nullptr); }

    // Pointer input posted to a window of the game, at points of its client area.

    /// Moves the real cursor there, unless it is there already.
    static void putCursor(HWND window, POINT at) {
        POINT target = at, cursor{};
        ClientToScreen(window, &target);
        if (GetCursorPos(&cursor) && (cursor.x != target.x || cursor.y != target.y))
            SetCursorPos(target.x, target.y);
    }
    static void post(HWND window, UINT message, WPARAM w, POINT at) {
        PostMessageA(window, message, w, MAKELPARAM(at.x, at.y));
    }
    /// A wait that takes presses captures the mouse when it reads one and lets it go when it reads the release.
    static bool holdsPress(HWND window) {
        GUITHREADINFO thread{.cbSize = sizeof thread};
        return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) && thread.hwndCapture;
    }
    /// Each such wait first empties the queue of input, so the press is posted until the game holds it; another
    /// press while it holds one changes nothing. What follows is read in the wait that holds it, when it comes
    /// before that wait ends for being idle: so the hold is looked for often.
    ///
    /// A wait that has been idle posts a move where the real cursor is, and a move read while the button is down
    /// starts a drag when it leaves the point of the last press read, or comes onto something else. So until the
    /// game holds the press, the cursor has to be at the last press or where the game last read the pointer, with
    /// no move to elsewhere still unread; then it comes to the press, where its moves change nothing.
    static bool press(HWND window, POINT at) {
        constexpr int kLooksEachPress = 20;
        int looks = 0;
        const bool held = eventuallyLookingOften([&] {
            if (looks++ % kLooksEachPress == 0)
                post(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
            return holdsPress(window);
        });
        putCursor(window, at);
        return held;
    }
    /// Pressed and released where the game reads both. The release is read in the wait that holds the press.
    static bool click(HWND window, POINT at) {
        if (!press(window, at))
            return false;
        post(window, WM_LBUTTONUP, 0, at);
        return eventually([&] { return !holdsPress(window); });
    }
    /// A window within the client window.
    static HWND child(const char* windowClass) {
        const HWND client = frame() ? FindWindowExA(frame(), nullptr, "FCDesertClient", nullptr) : nullptr;
        return client ? FindWindowExA(client, nullptr, windowClass, nullptr) : nullptr;
    }

    TempFolder folder;
    FCIniFile ini;
    UniqueKernelHandle process;
};

// A top-level window for game windows to live in, which also plays their host.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/display_host.h"
#include "runtime/display/windows/animated_control.h"
#include "runtime/display/windows/popup_viewport.h"
#include "runtime/display/windows/win_request.h"

class GameWindow : public FCPopupViewport, public DisplayHost {
public:
    GameWindow() : FCPopupViewport(nullptr, "game", 0, 0, 800, 600, false, nullptr) { create(true); }

    // The request gets a plain pointer; the marker stays owned here until requestWinDestroy, which
    // ignores the name it is given.
    void requestWinCreate(FCWinRequest& request) override {
        const FCRect& rect = request.parameters.rect;
        marker = std::make_unique<FCAnimatedControl>(client->handle, rect.left, rect.top, rect.width(), rect.height());
        marker->create();
        request.result = marker.get();
    }
    void requestWinDestroy(const char*) override { marker.reset(); }
    // Nothing is waited for: the test looks at the paused state through whileWaiting, which must
    // be set, and the return key lets the caller go on at once.
    int waitInput(int, int, bool) override {
        whileWaiting();
        return VK_RETURN;
    }
    void postActivation(bool, LPARAM) override {}

    LRESULT onAppMessage(UINT message, WPARAM w, LPARAM) override {
        if (message == kMovieEndMessage)
            movieEnds.push_back(static_cast<MovieEnd>(w));
        return 0;
    }
    LRESULT onUserMessage(UINT message, WPARAM, LPARAM) override {
        if (message == kScriptMessage)
            script_();
        return 0;
    }

    /// Runs `script` inside the next message loop.
    void later(std::function<void()> script) {
        // There is room for one script: a second call before the message is handled replaces the
        // first.
        script_ = std::move(script);
        postMessage(kScriptMessage);
    }

    // Messages are dispatched before done is asked, so a condition that is true from the start
    // still empties the queue once. The unsigned difference of ticks stays right when GetTickCount
    // wraps.
    static bool pumpUntil(const std::function<bool()>& done) {
        for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatience; Sleep(10)) {
            for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
                DispatchMessageA(&message);
            if (done())
                return true;
        }
        return false;
    }

    std::unique_ptr<FCAnimatedControl> marker;
    std::function<void()> whileWaiting;
    std::vector<MovieEnd> movieEnds;

private:
    static constexpr UINT kScriptMessage = WM_USER + 1;
    static constexpr DWORD kPatience = 30000;

    std::function<void()> script_;
};

// Only the press of the button is sent, in client coordinates; on the window's own thread it has
// been handled when the call returns.
inline void click(HWND window, int x, int y) {
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

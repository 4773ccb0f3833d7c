// For tests that play a scenario's thread against the game's window thread.
#pragma once

#include <functional>

#include "lib/core/system/thread.h"
#include "lib/core/ui/window.h"

/// Creates the window and gives its handle, for a member that needs one at construction.
inline HWND createdWindow(FCWindow& window) {
    window.create();
    return window.handle;
}

/// Runs the work on another thread, while this one serves the top window, as the game's threads do.
inline void asScenario(const std::function<void()>& work) {
    FCThread thread;
    thread.start(work);
    while (thread.wait(1) == WAIT_TIMEOUT) {
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageA(&message);
    }
}

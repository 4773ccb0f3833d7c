// Waiting for what another thread or process does.
#pragma once

#include <windows.h>

#include <functional>

namespace waiting {
constexpr DWORD kPatience = 40000;

inline bool until(const std::function<bool()>& condition, DWORD interval) {
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatience; Sleep(interval)) {
        if (condition())
            return true;
    }
    return false;
}
}  // namespace waiting

inline bool eventually(const std::function<bool()>& condition) {
    constexpr DWORD kInterval = 20;
    return waiting::until(condition, kInterval);
}

/// For what the window manager answers: it reaches this thread as messages, which run while waiting.
inline bool eventuallyWithMessages(const std::function<bool()>& condition) {
    constexpr DWORD kInterval = 10;
    return waiting::until(
        [&] {
            for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
                DispatchMessageA(&message);
            return condition();
        },
        kInterval);
}

/// For a state that another thread may leave again soon after.
inline bool eventuallyLookingOften(const std::function<bool()>& condition) {
    constexpr DWORD kInterval = 1;
    return waiting::until(condition, kInterval);
}

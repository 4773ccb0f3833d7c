// Waiting for what another thread or process does.
#pragma once

#include <windows.h>

#include <functional>

inline bool eventually(const std::function<bool()>& condition) {
    constexpr DWORD kPatience = 40000;
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatience; Sleep(20)) {
        if (condition())
            return true;
    }
    return false;
}

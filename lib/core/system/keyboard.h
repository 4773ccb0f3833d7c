// The state of the keyboard.
#pragma once

#include <windows.h>

/// Whether the key is held at this moment.
inline bool isKeyDown(int virtualKey) {
    return GetAsyncKeyState(virtualKey) < 0;
}

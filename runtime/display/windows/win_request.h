// The request for a game window, which only the host's window thread may create.
#pragma once

#include "lib/core/ui/window.h"
#include "runtime/display/windows/window_kinds.h"

class DisplayHost;

/// The engine builds these too: keep the order of members.
class FCWinRequest {
public:
    struct Parameters {
        /// As both left and top of a popup: it covers the screen, or opens at the mouse.
        static constexpr int kWholeScreen = 0xFFFFB;
        static constexpr int kAtMouse = 0xFFFFE;

        int kind = TextViewportKind;
        FCRect rect{};          ///< in the parent's client coordinates
        FCString parentName{};  ///< empty: the game window
        FCString name{};        ///< a window of this name that exists is the answer
        bool visible = true;
        FCString imageFile{};  ///< empty: filled with `colorIndex`
        BYTE colorIndex = 0;
        unsigned value1 = 0;  ///< an AVI view's x
        unsigned value2 = 0;  ///< an AVI view's y; for other kinds, whether the window can be dragged
        FCString extraText{};
    };

    explicit FCWinRequest(DisplayHost* host) : manager(host) {}

    /// Waits until the window thread has answered. Null for an unknown kind, or without a manager.
    FCVWin* create(const Parameters& wanted);

    DisplayHost* manager;
    FCVWin* result = nullptr;
    Parameters parameters;
};

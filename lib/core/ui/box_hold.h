// Keeping the keys where the author works while a window manager answers at its own pace.
#pragma once

#include <windows.h>

#include <optional>

#include "lib/core/ui/window_stacking_and_keys.h"

/// To be alive while a box or chooser runs that a window opened, its owner. The other windows of this thread are held
/// meanwhile, as the box holds its opener, and once the box has closed the keys go back to the opener, though a window
/// manager that stands between hands them to the window that had them before the box, which may be one that the author
/// clicked meanwhile. A window that the author presses once the box has gone takes them instead.
class BoxHold {
public:
    /// Without an owner, the box is the active window's.
    explicit BoxHold(HWND owner);
    BoxHold(const BoxHold&) = delete;
    BoxHold& operator=(const BoxHold&) = delete;
    ~BoxHold();

private:
    HWND opener_;
    std::optional<OtherWindowsHeld> others_;
};

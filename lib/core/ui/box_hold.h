// Keeping the keys where the author works while a window manager answers at its own pace.
#pragma once

#include <windows.h>

#include "lib/core/ui/window.h"

/// To be alive while a box or chooser runs that a window opened, its owner. The other windows of this thread are held
/// meanwhile, as the box holds its opener, and once the box has closed the keys go back to the opener. A window
/// manager that stands between hands the keys to the window that had them before the box, which may be one that the
/// author clicked meanwhile; a window held as it does so passes them on to the opener.
class BoxHold {
public:
    /// Without an owner, the box is the active window's.
    explicit BoxHold(HWND owner);
    BoxHold(const BoxHold&) = delete;
    BoxHold& operator=(const BoxHold&) = delete;
    ~BoxHold();

private:
    HWND opener_;
    OtherWindowsHeld others_;
};

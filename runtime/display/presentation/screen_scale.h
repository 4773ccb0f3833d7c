// The arithmetic between the game's screen and a window of another size.
#pragma once

#include "lib/core/system/geometry.h"

/// Neither size may be empty.
struct ScreenScale {
    /// Each edge goes to the nearest pixel; an exact half goes down.
    FCRect toWindow(const FCRect& rect) const;
    /// Widens a part of the screen until its edges fall on whole pixels of the window, so that parts which are scaled
    /// apart still fit together. Returns the part of the window.
    FCRect alignScaledRect(FCRect& source) const;

    FCSize screen;
    FCSize window;
};

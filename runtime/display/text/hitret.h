// The wait for a click when a text has filled its rectangle.
#pragma once

#include "lib/core/system/geometry.h"

class DisplayHost;
class FCWindow;

struct FCHitretDataContainer {
    static constexpr int kNoTimeout = -1;

    FCRect area;
    FCWindow* window = nullptr;
    DisplayHost* manager = nullptr;
    int timeout = kNoTimeout;  ///< tenths of a second
};

class FCHitret {
public:
    using Routine = int (*)(FCHitretDataContainer* data);

    virtual ~FCHitret() = default;

    /// Runs the routine. A window that is null or not live leaves the earlier one in place.
    int wait(const FCRect& area, FCWindow* window, int timeout);

    /// Plays the marker in the area's bottom-right corner until there is input, and returns the input's code.
    static int defaultProc(FCHitretDataContainer* data);

    Routine routine = defaultProc;
    FCHitretDataContainer data;
};

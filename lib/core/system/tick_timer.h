// A stopwatch that paces timed steps.
#pragma once

#include <windows.h>

/// The time spent working since the last operation counts towards a step.
class FCTickTimer {
public:
    FCTickTimer() { restart(); }

    /// Marks the present, and returns it.
    DWORD restart();
    /// Milliseconds since the mark (0 when the clock has wrapped); marks the present.
    DWORD elapsed();
    /// Sleeps until `milliseconds` have passed since the mark; returns the new mark.
    DWORD waitInterval(DWORD milliseconds);
    /// Like `waitInterval`, but ends when `handle` (which may be null) is signalled. Returns a `WAIT_` code.
    DWORD waitFor(DWORD milliseconds, HANDLE handle);

private:
    DWORD remaining(DWORD milliseconds);

    DWORD mark_ = 0;
};

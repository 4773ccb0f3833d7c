#include "lib/core/system/tick_timer.h"

#include "lib/core/system/services.h"

DWORD FCTickTimer::restart() {
    return mark_ = ClockService::current().ticks();
}

DWORD FCTickTimer::elapsed() {
    const DWORD previous = mark_;
    const DWORD now = restart();
    return now < previous ? 0 : now - previous;
}

DWORD FCTickTimer::waitInterval(DWORD milliseconds) {
    if (const DWORD rest = remaining(milliseconds))
        ClockService::current().sleep(rest);
    return restart();
}

DWORD FCTickTimer::waitFor(DWORD milliseconds, HANDLE handle) {
    if (!handle) {
        waitInterval(milliseconds);
        return WAIT_TIMEOUT;
    }
    const DWORD result = WaitForSingleObject(handle, remaining(milliseconds));
    restart();
    return result;
}

DWORD FCTickTimer::remaining(DWORD milliseconds) {
    const DWORD spent = elapsed();
    return spent < milliseconds ? milliseconds - spent : 0;
}

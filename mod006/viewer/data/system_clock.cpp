/*
 * Reads the clocks through UxTimeCore for the two wall-clock times and through ClockService for
 * the ticks.
 */
#include "lib/core/system/services.h"
#include "mod006/viewer/data/post_context.h"

UxTimeCore SystemPostContext::localNow() const {
    return UxTimeCore();
}

UxTimeCore SystemPostContext::utc9Now() const {
    UxTimeCore now;
    now.setNowUtc9();
    return now;
}

std::uint32_t SystemPostContext::ticks() const {
    return ClockService::current().ticks();
}

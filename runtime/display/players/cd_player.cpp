/*
 * Ends playback by setting a flag, then waiting up to ten seconds.
 */
#include "runtime/display/players/cd_player.h"

namespace {

constexpr DWORD kStopTimeoutMs = 10'000;

}  // namespace

void FCCd::stop() {
    if (deviceId == kNoId)
        return;
    stopRequested = true;
    thread.wait(kStopTimeoutMs);
}

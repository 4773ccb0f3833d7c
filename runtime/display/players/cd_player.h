// The scenario's CD audio player. The engine library does the playing; the runtime only has to be able to stop it.
#pragma once

#include <atomic>

#include "lib/core/system/event.h"
#include "lib/core/system/thread.h"
#include "lib/core/text/string.h"

/// The engine sets `deviceId`, clears `stopRequested` and starts `thread`, which has to end soon after a stop is
/// requested. The other members are its own to use.
class FCCd {
public:
    static constexpr int kNoId = -1;

    virtual ~FCCd() { stop(); }

    /// While a device is in use, asks the thread to end and waits a limited time for it. The device stays open.
    void stop();

    int driveId = kNoId;
    std::atomic<int> deviceId = kNoId;
    FCThread thread;
    FCEvent event{true, true};
    unsigned mode = 0;
    std::atomic<bool> stopRequested = false;
    unsigned track = 0;
    FCString command;
};

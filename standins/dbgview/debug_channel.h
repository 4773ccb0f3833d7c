// Receives what programs write with OutputDebugString, through the system's shared buffer for it.
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "lib/core/system/event.h"
#include "lib/core/system/thread.h"

/// One reader a system: while another holds the channel, `open` fails.
class DebugChannel {
public:
    struct Message {
        DWORD process;
        std::string text;
    };

    DebugChannel() = default;
    DebugChannel(const DebugChannel&) = delete;
    DebugChannel& operator=(const DebugChannel&) = delete;
    ~DebugChannel();

    /// Starts reading; each message is queued and `arrived` posted to `window`.
    bool open(HWND window, UINT arrived);
    /// What has come since the last call, oldest first.
    std::deque<Message> take();

private:
    void read();

    UniqueKernelHandle bufferReady_;
    UniqueKernelHandle dataReady_;
    UniqueKernelHandle mapping_;
    UniqueMappedView view_;
    FCEvent stop_{true, false};
    FCThread reader_;
    HWND window_ = nullptr;
    UINT arrived_ = 0;
    std::mutex lock_;
    std::deque<Message> queue_;
};

// An unnamed event object for signalling between threads.
#pragma once

#include "lib/core/system/handle.h"

/// Without an event, signalling fails and waiting returns `WAIT_OBJECT_0` at once.
class FCEvent {
public:
    FCEvent() = default;
    FCEvent(bool manualReset, bool initialState) { create(manualReset, initialState); }

    /// Does nothing when an event is held already.
    void create(bool manualReset, bool initialState) {
        if (!event_)
            event_.reset(CreateEventA(nullptr, manualReset, initialState, nullptr));
    }
    void close() { event_.reset(); }
    HANDLE handle() const { return event_.get(); }

    bool set() { return event_ && SetEvent(handle()); }
    bool reset() { return event_ && ResetEvent(handle()); }
    bool pulse() { return event_ && PulseEvent(handle()); }
    bool raise() { return set(); }
    bool lower() { return reset(); }
    DWORD wait(DWORD milliseconds = INFINITE) const {
        return event_ ? WaitForSingleObject(handle(), milliseconds) : WAIT_OBJECT_0;
    }

private:
    UniqueKernelHandle event_;
};

// A worker thread.
#pragma once

#include <functional>

#include "lib/core/system/handle.h"

/// The destructor neither waits for the thread nor stops it.
class FCThread {
public:
    using Procedure = unsigned(__stdcall*)(void* parameter);

    virtual ~FCThread() = default;

    /// For the next start; 0 is the program's default.
    void setStackSize(unsigned bytes) { stackSize_ = bytes; }

    /// `flags` may hold `CREATE_SUSPENDED`. While a thread runs, nothing is started and the result is true.
    bool start(Procedure procedure, void* parameter, DWORD flags = 0);
    /// The same for any callable, which must let no exception out.
    bool start(std::function<void()> work, DWORD flags = 0);
    /// Returns the previous suspend count, or -1 without a thread.
    int resume();
    /// Returns `WAIT_OBJECT_0` at once when no thread runs.
    DWORD wait(DWORD milliseconds = INFINITE) const;
    /// Kills the thread where it stands, and forgets it.
    void terminate();
    bool postMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    bool isRunning() const;
    bool isSuspended() const { return suspended_; }
    HANDLE handle() const { return handle_.get(); }
    DWORD threadId() const { return threadId_; }

protected:
    virtual SECURITY_ATTRIBUTES* securityAttributes() { return nullptr; }

private:
    UniqueKernelHandle handle_;
    unsigned threadId_ = 0;
    bool suspended_ = false;
    unsigned stackSize_ = 0;
};

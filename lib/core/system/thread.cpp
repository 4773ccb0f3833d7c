/*
 * Starts a thread and tracks it through its handle, whose signalled state tells whether it has
 * ended. Work given as a function object travels on the heap and passes to the new thread.
 */
#include "lib/core/system/thread.h"

#include <process.h>

#include <memory>

namespace {

using Work = std::function<void()>;

unsigned __stdcall runWork(void* parameter) {
    // Takes ownership, so the function object is deleted when the work returns.
    const std::unique_ptr<Work> work(static_cast<Work*>(parameter));
    (*work)();
    return 0;
}

}  // namespace

bool FCThread::start(Procedure procedure, void* parameter, DWORD flags) {
    if (isRunning())
        return true;
    // Keeps the caller's wish, since the thread is created suspended in either case.
    suspended_ = (flags & CREATE_SUSPENDED) != 0;
    threadId_ = 0;
    // The thread is held back until the handle is stored, because it may post messages to itself at once.
    handle_.reset(reinterpret_cast<HANDLE>(
        _beginthreadex(securityAttributes(), stackSize_, procedure, parameter, flags | CREATE_SUSPENDED, &threadId_)));
    if (!handle_)
        return false;
    if (!suspended_)
        ResumeThread(handle());
    return true;
}

bool FCThread::start(Work work, DWORD flags) {
    if (isRunning())
        return true;
    auto owned = std::make_unique<Work>(std::move(work));
    if (!start(runWork, owned.get(), flags))
        return false;
    // The thread may have finished and deleted the object by now; release() only forgets the
    // pointer and does not touch it.
    owned.release();
    return true;
}

int FCThread::resume() {
    if (!handle_)
        return -1;
    const int previousCount = static_cast<int>(ResumeThread(handle()));
    // A previous count of 1 means that the thread runs now; from 2 it goes to 1 and stays
    // suspended. A failure comes back as -1.
    if (previousCount == 0 || previousCount == 1)
        suspended_ = false;
    return previousCount;
}

DWORD FCThread::wait(DWORD milliseconds) const {
    // Without a handle, the thread counts as ended.
    return handle_ ? WaitForSingleObject(handle(), milliseconds) : WAIT_OBJECT_0;
}

void FCThread::terminate() {
    if (isRunning())
        TerminateThread(handle(), 0);
    handle_.reset();
    threadId_ = 0;
}

bool FCThread::postMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return isRunning() && PostThreadMessageA(threadId_, message, wParam, lParam);
}

bool FCThread::isRunning() const {
    // A wait of 0 only polls. A suspended thread has not ended and so counts as running.
    return wait(0) == WAIT_TIMEOUT;
}

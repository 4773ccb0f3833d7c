/*
 * Takes over the reading end of the system's debug output channel. A thread copies each message
 * from shared memory into a queue and posts a notice to the window, whose side collects the queue
 * with `take`.
 */
#include "standins/dbgview/debug_channel.h"

#include <cstring>
#include <iterator>
#include <utility>

namespace {

/// The buffer holds the writer's process id and a text of at most the rest, ended by a zero.
struct SharedBuffer {
    DWORD process;
    char text[4096 - sizeof(DWORD)];
};

// An auto-reset event, or null if the name is already in use, which is how a second reader is
// refused.
HANDLE createEvent(const char* name) {
    const HANDLE event = CreateEventA(nullptr, FALSE, FALSE, name);
    return event && GetLastError() == ERROR_ALREADY_EXISTS ? (CloseHandle(event), nullptr) : event;
}

}  // namespace

// The thread must end before the members it uses are destroyed.
DebugChannel::~DebugChannel() {
    stop_.set();
    reader_.wait();
}

bool DebugChannel::open(HWND window, UINT arrived) {
    bufferReady_.reset(createEvent("DBWIN_BUFFER_READY"));
    dataReady_.reset(createEvent("DBWIN_DATA_READY"));
    mapping_.reset(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SharedBuffer), "DBWIN_BUFFER"));
    if (!bufferReady_ || !dataReady_ || !mapping_)
        return false;
    view_.reset(MapViewOfFile(mapping_.get(), FILE_MAP_READ, 0, 0, sizeof(SharedBuffer)));
    window_ = window;
    arrived_ = arrived;
    return view_ && reader_.start([this] {
        try {
            read();
        } catch (const std::exception&) {
            // out of memory: the channel stays closed
        }
    });
}

std::deque<DebugChannel::Message> DebugChannel::take() {
    const std::lock_guard guard(lock_);
    return std::exchange(queue_, {});
}

void DebugChannel::read() {
    const auto& buffer = *static_cast<const SharedBuffer*>(view_.get());
    const HANDLE waits[] = {dataReady_.get(), stop_.handle()};
    // Each `SetEvent` lets a writer fill the buffer, so it comes only after the last message was
    // copied. The data event is at index 0; the stop event or a failed wait ends the loop.
    for (SetEvent(bufferReady_.get());
         WaitForMultipleObjects(std::size(waits), waits, FALSE, INFINITE) == WAIT_OBJECT_0;
         SetEvent(bufferReady_.get())) {
        Message message{buffer.process, std::string(buffer.text, strnlen(buffer.text, sizeof buffer.text))};
        {
            const std::lock_guard guard(lock_);
            queue_.push_back(std::move(message));
        }
        PostMessageA(window_, arrived_, 0, 0);
    }
}

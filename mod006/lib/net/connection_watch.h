// The sockets that the Internet functions open for the plug-in's requests, watched so that a request bounds what the
// head of its answer takes and drops its connection once it has ended. The functions themselves offer neither: an
// operation that a request leaves behind goes on reading for as long as the server sends.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

/// What the connection of one request may still do; shared by the request and the watch of its socket.
class ConnectionGate {
public:
    explicit ConnectionGate(std::size_t headLimit) : headLeft_(static_cast<std::ptrdiff_t>(headLimit)) {}

    /// The head of the answer has been read; the body that follows is the request's to bound.
    void headRead() { inHead_ = false; }
    /// True while what has come so far stays within the head's limit; once past it, the gate is closed.
    bool admit(std::size_t received);
    /// The request has ended: the connection reads and sends nothing more, and an operation that waits on it
    /// returns at once.
    void close();
    bool closed() const { return closed_; }

private:
    std::atomic<bool> closed_ = false;
    std::atomic<bool> inHead_ = true;
    std::atomic<std::ptrdiff_t> headLeft_;
};

namespace connection_watch {

/// Begins to watch the Internet functions' sockets, once for the process. False when they cannot be watched here.
bool install();
/// The socket that this thread connects or sends on next belongs to `gate`, until another is expected; null: none.
void expect(std::shared_ptr<ConnectionGate> gate);

}  // namespace connection_watch

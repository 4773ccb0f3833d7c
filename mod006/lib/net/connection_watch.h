// The sockets that the Internet functions open for the plug-in's requests, watched so that a request bounds what the
// head of its answer takes and drops its connection, or its connect, once it has ended. The functions themselves offer
// neither: an operation that a request leaves behind goes on connecting, or reading for as long as the server sends.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>

/// What the connection of one request may still do; shared by the request and the watch of its socket.
class ConnectionGate {
public:
    /// An encrypted answer shows nothing of its head to the watch, so its head ends only when the request says so.
    enum class Transport { Plain, Encrypted };

    ConnectionGate(std::size_t headLimit, Transport transport)
        : headLeft_(static_cast<std::ptrdiff_t>(headLimit)), transport_(transport) {}

    /// The head of the answer has been read; the body that follows is the request's to bound.
    void headRead() { inHead_ = false; }
    /// True while what has come so far of the head stays within its limit; once past it, the gate is closed. Bytes
    /// after the head's end are body. Called with the bytes of the connection in order, one piece at a time.
    bool admit(std::span<const char> received);
    /// The request has ended: the connection connects, reads and sends nothing more, and an operation that waits on
    /// it returns at once.
    void close();
    bool closed() const { return closed_; }

private:
    /// Finds the empty line that ends a head, across the pieces in which it comes. An interim answer (status 1xx) is
    /// followed by another head, which counts on.
    class HeadEnd {
    public:
        /// How many of the bytes belong to the head: all of them, unless it ends among them.
        std::size_t scan(std::span<const char> bytes);
        bool found() const { return found_; }

    private:
        std::size_t offset_ = 0;  ///< into the current head
        std::size_t lineLength_ = 0;
        bool interim_ = false;
        bool found_ = false;
    };

    std::atomic<bool> closed_ = false;
    std::atomic<bool> inHead_ = true;
    std::atomic<std::ptrdiff_t> headLeft_;
    const Transport transport_;
    HeadEnd headEnd_;  ///< only the thread that receives touches it
};

namespace connection_watch {

/// Begins to watch the Internet functions' sockets, once for the process. False when they cannot be watched here:
/// another copy of the watch, in another plug-in of the same game, or some other program has replaced their socket
/// functions already. That is said once in the debugger's output.
bool install();
/// The socket calls of `module` go through the watch too, as the Internet functions' do: all or none of them. False
/// when the module does not call them all, or they have been replaced already.
bool watchImportsOf(HMODULE module);
/// The socket that this thread connects or sends on next belongs to `gate`, until another is expected; null: none.
void expect(std::shared_ptr<ConnectionGate> gate);

}  // namespace connection_watch

// A web server on the loopback address that answers from a table and records what it was sent. Each connection is
// served on a thread of its own, so that an answer that stalls holds up no other.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ReceivedRequest {
    std::string verb;
    std::string target;
    std::map<std::string, std::string> headers;  ///< by lower-case name
    std::string body;
};

class LoopbackServer {
public:
    /// A socket.
    using Connection = std::uintptr_t;

    /// Writes the answer to the connection, which closes after it.
    using Answer = std::function<void(Connection connection)>;

    /// What an answer that sends without end saw of its client.
    struct Flood {
        std::atomic<std::size_t> sent = 0;
        std::atomic<std::uint32_t> lastTakenAt = 0;  ///< the tick count when the client last took a piece
        std::atomic<std::uint32_t> goneAt = 0;       ///< the tick count when the client was seen to go; 0: it stayed
        std::atomic<int> connections = 0;            ///< answered so far
        std::atomic<int> left = 0;                   ///< of them, those whose client was seen to go

        /// Every client that came has gone.
        bool allGone() const { return connections > 0 && left == connections; }
    };

    /// A socket that listens on the loopback address, at the port that the system chose.
    struct Listener {
        Connection socket;
        int port;
    };
    /// With a queue of `backlog` connections not yet accepted.
    static Listener listenOnLoopback(int backlog);

    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    void route(const std::string& path, Answer answer) {
        const std::lock_guard guard(mutex_);
        routes_[path] = std::move(answer);
    }
    /// "http://127.0.0.1:<port><path>"
    std::string url(const std::string& path) const;
    std::vector<ReceivedRequest> received() const;
    /// How many requests for `target`, query included, came so far.
    int requestsFor(const std::string& target) const;

    static void send(Connection connection, const std::string& bytes);
    /// A complete answer with a length.
    static Answer sized(int status, const std::string& body, const std::string& extraHeaders = {});
    /// The head of an answer that states `length` bytes and closes the connection after them.
    static std::string head(std::size_t length, int status = 200, const std::string& extraHeaders = {});
    /// Each of the 256 byte values once, in order: data that no page of text is.
    static std::string everyByte();
    /// A complete answer in chunks of the given size.
    static Answer chunked(const std::string& body, std::size_t chunkSize);
    /// The head as it stands, then the body a byte every `interval` milliseconds, until it is all sent or the client
    /// has gone.
    static Answer trickled(const std::string& head, const std::string& body, int interval);
    /// The head as it stands (none: the request is taken and nothing said), then silence until the client goes or
    /// `limit` milliseconds have passed.
    static Answer stalled(const std::string& head, int limit);
    /// The head as it stands, then `piece` again and again, every `interval` milliseconds or as fast as the client
    /// takes it, until the client goes or `limit` milliseconds have passed.
    static Answer flooding(const std::string& head, const std::string& piece, std::shared_ptr<Flood> flood, int limit,
                           int interval = 0);
    /// Waits up to `milliseconds` for the client to close the connection: false when it did.
    static bool clientStays(Connection connection, int milliseconds);

private:
    void serve();
    void handle(Connection connection);

    Connection listener_ = ~Connection{0};
    int port_ = 0;
    std::map<std::string, Answer> routes_;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
    std::thread thread_;
    std::vector<std::thread> connections_;  ///< only the thread of `serve` touches it
};

/// An address on the loopback whose every connection waits: the listener's queue is full, and it never accepts. The
/// system drops the connections' greetings, and they stay connecting until it gives up, minutes later.
class FullBacklog {
public:
    FullBacklog();
    FullBacklog(const FullBacklog&) = delete;
    FullBacklog& operator=(const FullBacklog&) = delete;
    ~FullBacklog();

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    /// How many connections to the address there are besides those that fill its queue, in any state.
    int othersConnecting() const;

private:
    /// The local and remote ports of every TCP connection of the machine.
    static std::vector<std::pair<int, int>> connections();

    LoopbackServer::Connection listener_;
    int port_ = 0;
    std::vector<LoopbackServer::Connection> fillers_;
    std::vector<int> fillerPorts_;
};

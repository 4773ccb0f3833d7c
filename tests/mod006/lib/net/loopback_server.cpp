#include "tests/mod006/lib/net/loopback_server.h"

#include <winsock2.h>

#include <iphlpapi.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <fstream>
#include <span>

namespace {

// The lambda takes unsigned char because tolower is undefined for a negative char, which a byte
// above 127 would be.
std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Blank text has no first character to keep and gives an empty string. " text/html" keeps
// positions 1 to 9, which is substr(1, 9).
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

const char* reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        default: return "Error";
    }
}

}  // namespace

LoopbackServer::Listener LoopbackServer::listenOnLoopback(int backlog) {
    WSADATA data;
    // Winsock counts its startups, so a second listener in the same process may call this again.
    WSAStartup(MAKEWORD(2, 2), &data);
    const SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    // The unnamed fields are zero, the port among them, and binding to port 0 makes the system
    // pick a free one.
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, backlog);
    // Only now is the port known: getsockname overwrites the 0 with the number that bind was
    // given, in network order.
    int size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return {listener, ntohs(address.sin_port)};
}

LoopbackServer::LoopbackServer() {
    const Listener listener = listenOnLoopback(SOMAXCONN);
    listener_ = listener.socket;
    port_ = listener.port;
    // Comes last, since serve reads listener_ and appends to connections_ as soon as the thread
    // runs.
    thread_ = std::thread([this] { serve(); });
}

// Closing the listener makes the pending accept fail, which ends serve. Its thread is joined
// first, so connections_ can't grow while the loop walks over it. An answer still in progress
// holds the destructor up until it returns.
LoopbackServer::~LoopbackServer() {
    closesocket(listener_);
    thread_.join();
    for (std::thread& connection : connections_)
        connection.join();
    WSACleanup();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Returns a copy, so the caller can read it without the lock while connection threads go on
// appending.
std::vector<ReceivedRequest> LoopbackServer::received() const {
    const std::lock_guard guard(mutex_);
    return received_;
}

// Compares the whole target: a request for "/a?x=1" is answered by the route "/a" but is not
// counted for "/a" here.
int LoopbackServer::requestsFor(const std::string& target) const {
    const std::lock_guard guard(mutex_);
    return static_cast<int>(std::ranges::count(received_, target, &ReceivedRequest::target));
}

// The system may take only part of the bytes in one call, so the rest is offered again. When the
// client has gone, the remainder is dropped and the caller is not told.
void LoopbackServer::send(Connection connection, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const int count = ::send(connection, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (count <= 0)
            return;
        sent += count;
    }
}

LoopbackServer::Answer LoopbackServer::sized(int status, const std::string& body, const std::string& extraHeaders) {
    // Captures copies, because the answer is stored in the routes and runs long after these
    // arguments are gone.
    return [=](Connection connection) { send(connection, head(body.size(), status, extraHeaders) + body); };
}

// Each line in `extraHeaders` must end with "\r\n" itself, as the Connection line follows it
// directly. The length is only stated, so a test may announce more bytes than it sends.
std::string LoopbackServer::head(std::size_t length, int status, const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reasonOf(status) +
           "\r\nContent-Length: " + std::to_string(length) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n";
}

std::string LoopbackServer::everyByte() {
    std::string bytes;
    // An int counter, since an unsigned char would wrap from 255 to 0 and never leave the loop.
    for (int byte = 0; byte <= UCHAR_MAX; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

// Each chunk is its length in hexadecimal, the bytes and a line end; a chunk of length 0 closes
// the answer. A body of 25 bytes with a chunk size of 10 goes out as a, a, 5 and 0. `chunkSize`
// must be above 0, or the loop would not advance.
LoopbackServer::Answer LoopbackServer::chunked(const std::string& body, std::size_t chunkSize) {
    return [=](Connection connection) {
        send(connection, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
        for (std::size_t at = 0; at < body.size(); at += chunkSize) {
            const std::string piece = body.substr(at, chunkSize);
            char size[16];
            snprintf(size, sizeof size, "%zx\r\n", piece.size());
            send(connection, size + piece + "\r\n");
        }
        send(connection, "0\r\n\r\n");
    };
}

LoopbackServer::Answer LoopbackServer::trickled(const std::string& head, const std::string& body, int interval) {
    return [=](Connection connection) {
        send(connection, head);
        // clientStays is also the pause between two bytes: it waits out the interval unless
        // something arrives from the client or it closes.
        for (const char byte : body)
            if (!clientStays(connection, interval) || ::send(connection, &byte, 1, 0) != 1)
                return;
    };
}

LoopbackServer::Answer LoopbackServer::stalled(const std::string& head, int limit) {
    return [=](Connection connection) {
        send(connection, head);
        clientStays(connection, limit);
    };
}

// The counters are held by a shared pointer, so the test can read them while connection threads
// write, and they outlive whichever side ends first. `piece` must not be empty: a send that takes
// 0 bytes counts as a client that has gone.
LoopbackServer::Answer LoopbackServer::flooding(const std::string& head, const std::string& piece,
                                                std::shared_ptr<Flood> flood, int limit, int interval) {
    return [=](Connection connection) {
        // A client that stays and reads nothing holds up no send for long.
        constexpr DWORD kSendLimit = 500;
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&kSendLimit), sizeof kSendLimit);
        ++flood->connections;
        send(connection, head);
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
        // 32 milliseconds.
        for (const DWORD start = GetTickCount(); GetTickCount() - start < static_cast<DWORD>(limit);) {
            const int sent = clientStays(connection, interval)
                                 ? ::send(connection, piece.data(), static_cast<int>(piece.size()), 0)
                                 : 0;
            // A send that timed out falls through both branches and is tried again: the client is
            // there but reads nothing. Running out of `limit` leaves `goneAt` and `left` as they
            // were.
            if (sent > 0) {
                flood->sent += sent;
                flood->lastTakenAt = GetTickCount();
            } else if (sent == 0 || WSAGetLastError() != WSAETIMEDOUT) {
                // Set before `left` is raised, so that whoever sees allGone also finds the time.
                flood->goneAt = GetTickCount();
                ++flood->left;
                return;
            }
        }
    };
}

// Silence for the whole time means that the client stays. If the socket turns readable, a peek
// tells data from a close without taking the data away from a later read. Unread data therefore
// gives true at once, without the wait.
bool LoopbackServer::clientStays(Connection connection, int milliseconds) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(connection, &readable);
    // 1500 milliseconds become 1 second and 500000 microseconds.
    timeval wait{milliseconds / 1000, milliseconds % 1000 * 1000};
    if (select(0, &readable, nullptr, nullptr, &wait) == 0)
        return true;
    char byte;
    return recv(connection, &byte, 1, MSG_PEEK) > 0;
}

void LoopbackServer::serve() {
    for (Connection connection; (connection = accept(listener_, nullptr, nullptr)) != INVALID_SOCKET;) {
        connections_.emplace_back([this, connection] {
            handle(connection);
            shutdown(connection, SD_BOTH);
            closesocket(connection);
        });
    }
}

void LoopbackServer::handle(Connection connection) {
    std::string bytes;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    // The header may arrive in several pieces, so all bytes so far are searched after each read. A
    // client that closes before the blank line leaves no record.
    while ((headerEnd = bytes.find("\r\n\r\n")) == std::string::npos) {
        const int count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0)
            return;
        bytes.append(buffer, count);
    }
    ReceivedRequest request;
    std::size_t lineStart = 0;
    for (bool first = true; lineStart < headerEnd; first = false) {
        const std::size_t lineEnd = bytes.find("\r\n", lineStart);
        const std::string line = bytes.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        if (first) {
            // In "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6
            // characters from position 4.
            const auto space = line.find(' ');
            request.verb = line.substr(0, space);
            request.target = line.substr(space + 1, line.rfind(' ') - space - 1);
        } else if (const auto colon = line.find(':'); colon != std::string::npos) {
            request.headers[lowered(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
        }
    }
    // The last read may have gone past the header; those bytes are the start of the body, and only
    // the rest is still awaited.
    request.body = bytes.substr(headerEnd + 4);
    const auto length = request.headers.find("content-length");
    const std::size_t wanted = length == request.headers.end() ? 0 : std::stoul(length->second);
    while (request.body.size() < wanted) {
        const int count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        request.body.append(buffer, count);
    }
    const std::string path = request.target.substr(0, request.target.find('?'));
    Answer answer = sized(404, "no such page");
    {
        // The request is recorded before its answer is sent, so a client that has its answer finds
        // the request in received(). The route is copied out and called after the lock is
        // released; a stalling answer would otherwise block route() and the other connections.
        const std::lock_guard guard(mutex_);
        received_.push_back(request);
        if (const auto found = routes_.find(path); found != routes_.end())
            answer = found->second;
    }
    answer(connection);
}

FullBacklog::FullBacklog() {
    const LoopbackServer::Listener listener = LoopbackServer::listenOnLoopback(1);
    listener_ = listener.socket;
    port_ = listener.port;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<u_short>(port_))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // More than the queue holds; those that it takes fill it.
    constexpr int kFillers = 8;
    for (int filler = 0; filler < kFillers; ++filler) {
        const SOCKET waiting = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        u_long nonBlocking = 1;
        // Without this, connect would block on the first filler that no longer fits in the queue.
        ioctlsocket(waiting, FIONBIO, &nonBlocking);
        connect(waiting, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // The system gives the socket its local port when connect starts, whether or not the
        // connection is ever completed. othersConnecting needs these ports to tell the fillers
        // from a test's own connections.
        sockaddr_in local{};
        int size = sizeof local;
        getsockname(waiting, reinterpret_cast<sockaddr*>(&local), &size);
        fillers_.push_back(waiting);
        fillerPorts_.push_back(ntohs(local.sin_port));
    }
    // The connects go on in the background; the pause lets them occupy the queue before a test
    // uses the address.
    Sleep(200);
}

FullBacklog::~FullBacklog() {
    for (const SOCKET filler : fillers_)
        closesocket(filler);
    closesocket(listener_);
}

std::vector<std::pair<int, int>> FullBacklog::connections() {
    // The table may grow between asking for its size and reading it.
    ULONG size = sizeof(MIB_TCPTABLE);
    std::vector<std::uint8_t> buffer;
    // Makes the loop run at least once. Each failed call leaves the size needed in `size` for the
    // next round.
    DWORD result = ERROR_INSUFFICIENT_BUFFER;
    while (result == ERROR_INSUFFICIENT_BUFFER) {
        buffer.resize(size);
        result = GetTcpTable(reinterpret_cast<MIB_TCPTABLE*>(buffer.data()), &size, FALSE);
    }
    std::vector<std::pair<int, int>> ports;
    if (result == NO_ERROR) {
        const auto& table = *reinterpret_cast<const MIB_TCPTABLE*>(buffer.data());
        for (const MIB_TCPROW& row : std::span(table.table, table.dwNumEntries))
            ports.emplace_back(ntohs(static_cast<u_short>(row.dwLocalPort)),
                               ntohs(static_cast<u_short>(row.dwRemotePort)));
        return ports;
    }
    // Wine's table needs a service that a test's prefix may not run; the system's own is at hand instead, a line a
    // connection: "sl: local-address:port remote-address:port state ...", in hexadecimal.
    std::ifstream table("Z:\\proc\\net\\tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        unsigned local = 0, remote = 0;
        // Both ports are plain hexadecimal numbers in host order, so 1F90 reads as 8080 with no
        // swap. Lines that don't yield two ports are passed over.
        if (std::sscanf(line.c_str(), "%*x: %*x:%x %*x:%x", &local, &remote) == 2)
            ports.emplace_back(local, remote);
    }
    return ports;
}

// A loopback connection can be listed from both ends, so only rows whose remote port is the
// listener's count. With port 5000 and a filler at 6001, the rows (6001, 5000) and (5000, 6001)
// are left out and (7000, 5000) counts.
int FullBacklog::othersConnecting() const {
    return static_cast<int>(std::ranges::count_if(connections(), [&](const std::pair<int, int>& ports) {
        return ports.second == port_ && std::ranges::find(fillerPorts_, ports.first) == fillerPorts_.end();
    }));
}

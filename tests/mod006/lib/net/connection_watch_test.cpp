#include "mod006/lib/net/connection_watch.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/mod006/lib/net/loopback_server.h"

namespace {

constexpr std::size_t kHeadLimit = 64;
using Transport = ConnectionGate::Transport;

TEST(ConnectionGate, CountsTheHeadToItsFirstEmptyLineAndNoFurther) {
    const std::string body(100, 'b');
    const struct {
        Transport transport;
        std::vector<std::string> pieces;
        bool admitted;
    } cases[] = {
        {Transport::Plain, {"HTTP/1.1 200 OK\r\n\r\n" + body, body}, true},
        {Transport::Plain, {"HTTP/1.1 200 OK\r\nA: 1\r\n\r", "\n" + body}, true},
        {Transport::Plain, {"HTTP/1.1 200 OK\n\n" + body}, true},
        {Transport::Plain, {"HTTP/1.1 200 OK\r\nX-Long: " + std::string(kHeadLimit, 'x') + "\r\n\r\n"}, false},
        {Transport::Plain, {"HTTP/1.1 200 OK\r\n", "X-Endless: 1\r\n", std::string(kHeadLimit, 'x')}, false},
        // The head after an interim answer counts on.
        {Transport::Plain,
         {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nX-Long: " + std::string(30, 'x') + "\r\n\r\n"},
         false},
        // An encrypted head shows no empty line; what looks like one is chance.
        {Transport::Encrypted, {"\r\n\r\n" + body}, false},
    };
    for (const auto& c : cases) {
        ConnectionGate gate(kHeadLimit, c.transport);
        bool admitted = true;
        for (const std::string& piece : c.pieces)
            admitted = gate.admit(piece) && admitted;
        EXPECT_EQ(admitted, c.admitted) << c.pieces.front();
        EXPECT_EQ(gate.closed(), !c.admitted) << c.pieces.front();
    }

    ConnectionGate gate(kHeadLimit, Transport::Encrypted);
    gate.headRead();
    EXPECT_TRUE(gate.admit(body)) << "the request has read the head";
}

/// The test's own socket calls go through the watch, as the Internet functions' do, and the sockets that a test
/// connects belong to its gate.
class ConnectionWatch : public testing::Test {
protected:
    ConnectionWatch() {
        static const bool watched = connection_watch::watchImportsOf(GetModuleHandleA(nullptr));
        EXPECT_TRUE(watched);
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        connection_watch::expect(gate);
    }
    ~ConnectionWatch() override {
        connection_watch::expect(nullptr);
        closesocket(socket_);
        WSACleanup();
    }

    /// Connects to the loopback port; false unless that ends at once.
    bool connectTo(int port, bool blocking) {
        socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        u_long nonBlocking = blocking ? 0 : 1;
        ioctlsocket(socket_, FIONBIO, &nonBlocking);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<u_short>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    /// The request ends after `milliseconds`, on another thread.
    std::jthread closeAfter(DWORD milliseconds) {
        return std::jthread([this, milliseconds] {
            Sleep(milliseconds);
            gate->close();
        });
    }

    const std::shared_ptr<ConnectionGate> gate = std::make_shared<ConnectionGate>(kHeadLimit, Transport::Plain);
    SOCKET socket_ = INVALID_SOCKET;
};

/// Milliseconds since `start`.
DWORD since(DWORD start) {
    return GetTickCount() - start;
}

constexpr DWORD kSoon = 500;

TEST_F(ConnectionWatch, WatchesAModuleOnceAndOnlyOneThatCallsTheSocketFunctions) {
    EXPECT_FALSE(connection_watch::watchImportsOf(GetModuleHandleA(nullptr))) << "replaced already";
    EXPECT_FALSE(connection_watch::watchImportsOf(GetModuleHandleA("kernel32.dll")));
}

TEST_F(ConnectionWatch, AWaitLastsItsTimeUnlessItsRequestEndsFirst) {
    const FullBacklog backlog;
    ASSERT_FALSE(connectTo(backlog.port(), false));
    ASSERT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
    const struct {
        DWORD limit;
        std::optional<DWORD> closedAfter;
        int result;
    } cases[] = {
        {300, std::nullopt, 0},
        {3000, 50, SOCKET_ERROR},
    };
    for (const auto& c : cases) {
        std::jthread closer;
        if (c.closedAfter)
            closer = closeAfter(*c.closedAfter);
        fd_set writing;
        FD_ZERO(&writing);
        FD_SET(socket_, &writing);
        timeval limit{0, static_cast<long>(c.limit) * 1000};
        const DWORD start = GetTickCount();
        EXPECT_EQ(select(0, nullptr, &writing, nullptr, &limit), c.result) << c.limit;
        const DWORD expected = c.closedAfter.value_or(c.limit);
        EXPECT_GE(since(start) + 20, expected) << c.limit;  // the tick count's steps
        EXPECT_LT(since(start), expected + kSoon) << c.limit;
    }
}

TEST_F(ConnectionWatch, AConnectThatWouldBlockEndsWithItsRequest) {
    const FullBacklog backlog;
    constexpr DWORD kClosedAfter = 300;
    const std::jthread closer = closeAfter(kClosedAfter);
    const DWORD start = GetTickCount();
    EXPECT_FALSE(connectTo(backlog.port(), true));
    EXPECT_LT(since(start), kClosedAfter + kSoon);
    closesocket(std::exchange(socket_, INVALID_SOCKET));
    EXPECT_EQ(backlog.othersConnecting(), 0);
}

TEST_F(ConnectionWatch, AConnectThatIsTakenLeavesTheSocketBlocking) {
    const LoopbackServer::Listener listener = LoopbackServer::listenOnLoopback(SOMAXCONN);
    ASSERT_TRUE(connectTo(listener.port, true));
    constexpr DWORD kPatience = 300;
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&kPatience), sizeof kPatience);
    char byte;
    const DWORD start = GetTickCount();
    EXPECT_EQ(recv(socket_, &byte, 1, 0), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAETIMEDOUT) << "waited for the data";
    EXPECT_GE(since(start) + 20, kPatience);
    closesocket(listener.socket);
}

}  // namespace

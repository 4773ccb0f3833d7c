#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <thread>

#include "lib/core/system/event.h"
#include "lib/core/system/handle.h"
#include "mod006/lib/net/fetcher.h"
#include "mod006/lib/net/http.h"
#include "mod006/lib/net/request_parts.h"
#include "tests/mod006/lib/net/loopback_server.h"
#include "tests/support/eventually.h"
#include "tests/support/locations.h"
#include "tests/support/temp_folder.h"

namespace {

class Http : public testing::Test {
protected:
    Http() {
        server.route("/page", LoopbackServer::sized(200, "表示"));
        server.route("/chunked", LoopbackServer::chunked(std::string(20000, 'c'), 7000));
        server.route("/moved", LoopbackServer::sized(302, "", "Location: /page\r\n"));
        server.route("/broken", LoopbackServer::sized(500, "trouble"));
        server.route("/short", [](LoopbackServer::Connection connection) {
            LoopbackServer::send(connection, LoopbackServer::head(100) + "only ten..");
        });
        server.route("/endless", [](LoopbackServer::Connection connection) {
            LoopbackServer::send(connection, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            const std::string block(64 * 1024, 'e');
            for (int sent = 0; sent <= UxHTTP::kResponseLimit; sent += static_cast<int>(block.size()))
                LoopbackServer::send(connection, block);
        });
    }

    /// The text of a GET, or nothing when it failed.
    std::optional<std::string> get(const std::string& path) {
        UxHTTP http;
        EXPECT_TRUE(http.setUrl(server.url(path).c_str()));
        FCString out;
        if (!http.requestText(UxHTTP::Get, &out))
            return std::nullopt;
        return std::string(out.view());
    }

    LoopbackServer server;
};

std::string lowered(std::string text) {
    CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

/// Milliseconds since `start`.
DWORD since(DWORD start) {
    return GetTickCount() - start;
}

TEST_F(Http, SendsTheVerbHeadersAndBodyAsSet) {
    UxHTTP http;
    ASSERT_TRUE(http.setUrl(server.url("/page?x=1&y=表").c_str()));
    http.acceptAll();
    http.referrer = server.url("/from").c_str();
    http.formText = "a=1&b=表";
    http.parameters.insert("c=3");
    EXPECT_TRUE(http.requestText(UxHTTP::Post));
    EXPECT_EQ(http.response, "表示");

    // A second request on the same address starts empty, and an unknown method is a GET.
    ASSERT_TRUE(http.setUrl(server.url("/page").c_str()));
    EXPECT_NE(http.requestStream(2), nullptr);

    const auto requests = server.received();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].verb, "POST");
    EXPECT_EQ(requests[0].target, "/page?x=1&y=表");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].headers.at("accept"), "*/*");
    EXPECT_EQ(requests[0].headers.at("referer"), server.url("/from"));
    EXPECT_EQ(requests[0].body, "a=1&b=表&c=3");
    EXPECT_EQ(requests[1].verb, "GET");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_FALSE(requests[1].headers.contains("accept"));
    EXPECT_FALSE(requests[1].headers.contains("content-type"));
}

TEST_F(Http, AnEmptyPostSendsItsTypeAndNoData) {
    UxHTTP http;
    ASSERT_TRUE(http.setUrl(server.url("/page").c_str()));
    EXPECT_TRUE(http.requestText(UxHTTP::Post));
    const auto requests = server.received();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(Http, CountsOnlyWholeAnswersWithAGoodStatus) {
    EXPECT_EQ(get("/page"), "表示");
    EXPECT_EQ(get("/chunked"), std::string(20000, 'c'));
    EXPECT_EQ(get("/moved"), "表示");
    for (const char* path : {"/missing", "/broken", "/short", "/endless"})
        EXPECT_EQ(get(path), std::nullopt) << path;

    UxHTTP http;
    for (const char* path : {"/missing", "/short", "/endless"}) {
        ASSERT_TRUE(http.setUrl(server.url(path).c_str()));
        EXPECT_EQ(http.requestStream(UxHTTP::Get), nullptr) << path;
    }
}

TEST_F(Http, ReadsAHeadWithinItsLimitAndRefusesOneBeyond) {
    // Header lines of 1,000 bytes, a few short of the limit or a few past it.
    const auto filler = [](int lines) {
        std::string head;
        for (int line = 0; line < lines; ++line)
            head += "X-Filler: " + std::string(1000 - 12, 'f') + "\r\n";
        return head;
    };
    constexpr int kLines = UxHTTP::kHeadLimit / 1000, kFew = 4;
    // What comes after the head's end in the same piece is body, however far it reaches past the limit.
    const std::string body(kFew * 2000, 'b');
    server.route("/within", LoopbackServer::sized(200, body, filler(kLines - kFew)));
    server.route("/beyond", LoopbackServer::sized(200, body, filler(kLines + kFew)));
    EXPECT_EQ(get("/within"), body);
    EXPECT_EQ(get("/beyond"), std::nullopt);
}

TEST_F(Http, FollowsAFewRedirectsAndNoMore) {
    // "/hop<n>" is n redirects from the page; the last one names the whole address.
    server.route("/hop1", LoopbackServer::sized(301, "", "Location: " + server.url("/page") + "\r\n"));
    for (int hop = 2; hop <= UxHTTP::kRedirectLimit + 1; ++hop)
        server.route("/hop" + std::to_string(hop),
                     LoopbackServer::sized(302, "", "Location: hop" + std::to_string(hop - 1) + "\r\n"));
    server.route("/circle", LoopbackServer::sized(302, "", "Location: /circle\r\n"));
    server.route("/nowhere", LoopbackServer::sized(302, "moved"));
    server.route("/elsewhere", LoopbackServer::sized(302, "", "Location: ftp://127.0.0.1/page\r\n"));

    EXPECT_EQ(get("/hop" + std::to_string(UxHTTP::kRedirectLimit)), "表示");
    for (const std::string& path : {"/hop" + std::to_string(UxHTTP::kRedirectLimit + 1), std::string("/circle"),
                                    std::string("/nowhere"), std::string("/elsewhere")})
        EXPECT_EQ(get(path), std::nullopt) << path;
    EXPECT_EQ(server.requestsFor("/circle"), 1 + UxHTTP::kRedirectLimit);

    UxHTTP http;
    ASSERT_TRUE(http.setUrl(server.url("/circle").c_str()));
    EXPECT_EQ(http.requestStream(UxHTTP::Get), nullptr);
}

TEST_F(Http, FollowsARedirectOnlyToItsWholeAddress) {
    // The Internet functions take addresses of up to 2,083 characters; a longer one would be cut short to another.
    const std::string fits(2000, 'f'), tooLong(3000, 'l');
    server.route("/", LoopbackServer::sized(200, "front page"));
    server.route("/" + fits, LoopbackServer::sized(200, "fits"));
    server.route("/" + tooLong, LoopbackServer::sized(200, "too long"));
    const struct {
        const char* from;
        std::string location;
        std::optional<std::string> text;
    } cases[] = {
        {"/fits", server.url("/" + fits), "fits"},
        {"/fitsRelative", fits, "fits"},
        {"/tooLong", server.url("/" + tooLong), std::nullopt},
        {"/tooLongRelative", "/" + tooLong, std::nullopt},
    };
    for (const auto& c : cases) {
        server.route(c.from, LoopbackServer::sized(302, "", "Location: " + c.location + "\r\n"));
        EXPECT_EQ(get(c.from), c.text) << c.from;
        EXPECT_EQ(server.received().back().target, c.text ? "/" + fits : c.from) << c.from;
    }
    EXPECT_EQ(server.requestsFor("/"), 0);
}

TEST_F(Http, MakesARelativeLocationWholeAgainstTheAddressItCameFrom) {
    // The second request of each is for the address that the redirect names.
    const struct {
        const char* from;
        const char* location;
        const char* target;
    } cases[] = {
        {"/dir/list?page=1", "?page=2", "/dir/list?page=2"},
        {"/dir/list?page=1#top", "?page=3", "/dir/list?page=3"},
        {"/dir/list?page=1", "next?page=2", "/dir/next?page=2"},
        {"/dir/sub/list", "../up", "/dir/up"},
    };
    for (const auto& c : cases) {
        const std::string_view from(c.from);
        const std::string path(from.substr(0, from.find_first_of("?#")));
        server.route(path, LoopbackServer::sized(302, "", std::string("Location: ") + c.location + "\r\n"));
        const std::size_t before = server.received().size();
        get(c.from);
        const auto received = server.received();
        ASSERT_GE(received.size(), before + 2) << c.from << " to " << c.location;
        EXPECT_EQ(received[before + 1].target, c.target) << c.from << " to " << c.location;
    }
}

TEST_F(Http, AFormSentOnBy303OrEarlierIsAskedForAndBy307SentAgain) {
    const struct {
        int status;
        const char* verb;
        const char* body;
        const char* type;
    } cases[] = {
        {301, "GET", "", ""},
        {302, "GET", "", ""},
        {303, "GET", "", ""},
        {307, "POST", "a=表", "application/x-www-form-urlencoded"},
        {308, "POST", "a=表", "application/x-www-form-urlencoded"},
    };
    for (const auto& c : cases) {
        const std::string from = "/form" + std::to_string(c.status), to = "/sent" + std::to_string(c.status);
        server.route(from, LoopbackServer::sized(c.status, "", "Location: " + to + "\r\n"));
        server.route(to, LoopbackServer::sized(200, "ok"));
        UxHTTP http;
        ASSERT_TRUE(http.setUrl(server.url(from).c_str()));
        http.referrer = "http://from/";
        http.formText = "a=表";
        EXPECT_TRUE(http.requestText(UxHTTP::Post)) << c.status;
        const ReceivedRequest last = server.received().back();
        EXPECT_EQ(last.target, to);
        EXPECT_EQ(last.verb, c.verb) << c.status;
        EXPECT_EQ(last.body, c.body) << c.status;
        EXPECT_EQ(last.headers.contains("content-type") ? last.headers.at("content-type") : "", c.type) << c.status;
        EXPECT_EQ(last.headers.at("referer"), "http://from/") << c.status;
    }
}

TEST_F(Http, EndsARequestThatGoesPastItsTimeLimits) {
    // Each would go on for far longer than its limit, and stops once the client has gone.
    constexpr int kLongWait = 10'000;
    server.route("/trickle", LoopbackServer::trickled(LoopbackServer::head(50), std::string(50, 't'), 200));
    server.route("/silent", LoopbackServer::stalled("", kLongWait));
    server.route("/headOnly", LoopbackServer::stalled(LoopbackServer::head(30), kLongWait));
    const struct {
        const char* path;
        UxHTTP::TimeLimits limits;
    } cases[] = {
        {"/trickle", {.total = 1000}},
        {"/silent", {.receive = 1000}},
        {"/headOnly", {.receive = 1000}},
    };
    constexpr DWORD kLeeway = 2000;
    for (const auto& c : cases) {
        for (const bool stream : {false, true}) {
            UxHTTP http;
            ASSERT_TRUE(http.setUrl(server.url(c.path).c_str()));
            http.limits = c.limits;
            const DWORD start = GetTickCount();
            const bool came = stream ? http.requestStream(UxHTTP::Get) != nullptr : http.requestText(UxHTTP::Get);
            EXPECT_FALSE(came) << c.path;
            EXPECT_LT(since(start), std::max(c.limits.total, c.limits.receive) + kLeeway) << c.path;
        }
    }
}

/// The threads of this process.
int threads() {
    const UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{.dwSize = sizeof thread};
    int count = 0;
    for (BOOL more = Thread32First(snapshot.get(), &thread); more; more = Thread32Next(snapshot.get(), &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

TEST_F(Http, AConnectNeverTakenEndsWithItsRequestAndHoldsNoThread) {
    // The Internet functions connect in blocking mode, which the system would go on trying for minutes.
    const FullBacklog backlog;
    constexpr int kRequests = 5;
    constexpr DWORD kConnectLimit = 300, kLettingGo = 2000;
    std::optional<int> settled;
    for (int request = 0; request < kRequests; ++request) {
        UxHTTP http;
        ASSERT_TRUE(http.setUrl(backlog.url("/never").c_str()));
        http.limits.connect = kConnectLimit;
        EXPECT_FALSE(http.requestText(UxHTTP::Get));
        const DWORD ended = GetTickCount();
        EXPECT_TRUE(eventually([&] { return backlog.othersConnecting() == 0; })) << request;
        EXPECT_LT(since(ended), kLettingGo) << request;
        if (!settled)
            settled = threads();
    }
    // The functions keep a thread or so for their next requests; a connect left running would hold one more each.
    EXPECT_LE(threads(), *settled + 1);
}

TEST_F(Http, TheStopEndsARunningRequestAndSendsNoFurtherOne) {
    // Each would go on for far longer than the stop takes to end it.
    server.route("/silent", LoopbackServer::stalled("", 3000));
    server.route("/trickle", LoopbackServer::trickled(LoopbackServer::head(15), std::string(15, 't'), 200));
    // Closing a request whose answer keeps coming at once would read on until it stops.
    server.route("/flood", [](LoopbackServer::Connection connection) {
        LoopbackServer::send(connection, LoopbackServer::head(std::size_t{1} << 30));
        const std::string block(64 * 1024, 'f');
        for (int sent = 0; sent < 4 * UxHTTP::kResponseLimit && LoopbackServer::clientStays(connection, 0);
             sent += static_cast<int>(block.size()))
            LoopbackServer::send(connection, block);
    });
    constexpr DWORD kStopAfter = 300, kLeeway = 1500;
    for (const char* path : {"/silent", "/trickle", "/flood"}) {
        FCEvent stop(true, false);
        UxHTTP http;
        ASSERT_TRUE(http.setUrl(server.url(path).c_str()));
        http.stopEvent = stop.handle();
        std::thread stopper([&] {
            Sleep(kStopAfter);
            stop.set();
        });
        const DWORD start = GetTickCount();
        EXPECT_FALSE(http.requestText(UxHTTP::Get)) << path;
        EXPECT_LT(since(start), kStopAfter + kLeeway) << path;
        stopper.join();

        ASSERT_TRUE(http.setUrl(server.url("/page").c_str()));
        EXPECT_EQ(http.requestStream(UxHTTP::Get), nullptr);
    }
    EXPECT_EQ(server.requestsFor("/page"), 0);
}

TEST_F(Http, HoweverARequestEndsItsConnectionIsDroppedAndNothingMoreIsRead) {
    // Each server would go on sending for far longer than any of these requests takes.
    constexpr int kLongWait = 20'000, kPause = 2000;
    constexpr std::size_t kEndless = std::size_t{1} << 30;
    const std::string block(64 * 1024, 'b');
    const std::string headerLine = "X-Filler: " + std::string(1000, 'f') + "\r\n";
    const struct {
        const char* path;
        std::string head;
        std::string piece;
        int interval;
        UxHTTP::TimeLimits limits;
        bool stopped;
    } cases[] = {
        {"/refused", LoopbackServer::head(kEndless, 404), block, 0, {}, false},
        {"/circle", LoopbackServer::head(kEndless, 302, "Location: /circle\r\n"), block, 0, {}, false},
        {"/tooLong", LoopbackServer::head(kEndless), block, 0, {}, false},
        {"/endlessHead", "HTTP/1.1 200 OK\r\n", headerLine, 0, {}, false},
        {"/slowHead", "HTTP/1.1 200 OK\r\n", headerLine, kPause, {.receive = 1000}, false},
        {"/slowBody", LoopbackServer::head(kEndless), "s", kPause, {.receive = 1000}, false},
        {"/pastTotal", LoopbackServer::head(kEndless), "t", 100, {.total = 1000}, false},
        {"/stopped", LoopbackServer::head(kEndless), block, 0, {}, true},
    };
    constexpr DWORD kStopAfter = 300, kLettingGo = 2000;
    for (const auto& c : cases) {
        const auto flood = std::make_shared<LoopbackServer::Flood>();
        server.route(c.path, LoopbackServer::flooding(c.head, c.piece, flood, kLongWait, c.interval));
        FCEvent stop(true, false);
        UxHTTP http;
        ASSERT_TRUE(http.setUrl(server.url(c.path).c_str()));
        http.limits = c.limits;
        http.stopEvent = stop.handle();
        std::thread stopper([&] {
            if (c.stopped) {
                Sleep(kStopAfter);
                stop.set();
            }
        });
        EXPECT_FALSE(http.requestText(UxHTTP::Get)) << c.path;
        const DWORD ended = GetTickCount();
        stopper.join();

        // A redirect in a circle leaves a connection of each request behind it.
        const auto gone = [&] { return flood->allGone(); };
        for (const DWORD start = GetTickCount(); !gone() && since(start) < kLettingGo;)
            Sleep(kStopAfter / 10);
        ASSERT_TRUE(gone()) << c.path;
        // The server may see the client go before the request returns.
        EXPECT_LT(static_cast<int>(flood->goneAt - ended), static_cast<int>(kLettingGo)) << c.path;
        const std::size_t sent = flood->sent;
        Sleep(kStopAfter);
        EXPECT_EQ(flood->sent, sent) << c.path;
    }
}

TEST_F(Http, ACopyOfTheClientThatFindsTheSocketsWatchedAsksForTheConnectionToClose) {
    // This copy's watch goes in first; that of the second plug-in finds the sockets taken.
    EXPECT_EQ(get("/page"), "表示");
    const UniqueModule second(LoadLibraryA(testProgramPath("second_client.dll").c_str()));
    ASSERT_TRUE(second);
    const auto fetchPage =
        reinterpret_cast<bool (*)(const char*)>(reinterpret_cast<void*>(GetProcAddress(second.get(), "fetchPage")));
    ASSERT_NE(fetchPage, nullptr);
    EXPECT_TRUE(fetchPage(server.url("/page").c_str()));
    EXPECT_EQ(get("/page"), "表示");

    const auto requests = server.received();
    ASSERT_EQ(requests.size(), 3u);
    const auto connection = [](const ReceivedRequest& request) {
        const auto found = request.headers.find("connection");
        return found == request.headers.end() ? std::string() : lowered(found->second);
    };
    EXPECT_NE(connection(requests[0]), "close");
    EXPECT_EQ(connection(requests[1]), "close");
    EXPECT_NE(connection(requests[2]), "close");
}

TEST_F(Http, ASavedStreamHoldsTheBody) {
    const TempFolder folder;
    UxHTTP http;
    ASSERT_TRUE(http.setUrl(server.url("/chunked").c_str()));
    const std::unique_ptr<UxByteStream> stream = http.requestStream(UxHTTP::Get);
    ASSERT_NE(stream, nullptr);
    stream->saveTo(folder.path("picture"));
    EXPECT_EQ(folder.read("picture"), std::string(20000, 'c'));
}

TEST_F(Http, ConvertsUtf8TextWhenAsked) {
    server.route("/utf8", LoopbackServer::sized(200, "\xE8\xA1\xA8\xE7\xA4\xBA"));
    UxHTTP http;
    ASSERT_TRUE(http.setUrl(server.url("/utf8").c_str()));
    http.options = UxHTTP::kConvertFromUtf8;
    FCString out;
    EXPECT_TRUE(http.requestText(UxHTTP::Get, &out));
    EXPECT_EQ(out, "表示");
}

TEST(HttpAddress, AnAddressThatCannotBeSplitSendsNothing) {
    UxHTTP http;
    http.formText = "left over";
    EXPECT_FALSE(http.setUrl("not an address"));
    EXPECT_TRUE(http.formText.empty());
    EXPECT_FALSE(http.requestText(UxHTTP::Get));
    EXPECT_EQ(http.requestStream(UxHTTP::Get), nullptr);
}

TEST(HttpAddress, NamesTheObjectAsWrittenAfterTheHost) {
    UxHTTP http;
    ASSERT_TRUE(http.setUrl("http://example.test:8080/a/b?x=1#top"));
    EXPECT_EQ(http.components.record.nPort, 8080);
    EXPECT_STREQ(http.components.hostName.data(), "example.test");
    const struct {
        const char* url;
        const char* host;
        const char* path;
        const char* extra;
        const char* object;
    } cases[] = {
        {"http://example.test:8080/a/b?x=1", "example.test", "/a/b", "?x=1", "/a/b?x=1"},
        {"http://example.test/%7E表/", "example.test", "/~表/", "", "/%7E表/"},
        {"http://example.test?q", "example.test", "", "?q", "?q"},
        {"http://example.test", "example.test", "", "", ""},
        {"http://other/x", "example.test", "/x", "", "/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(requestObjectName(c.url, c.host, c.path, c.extra), c.object) << c.url;
}

TEST(InternetFetcher, ReadsTextAndBytesThroughOneRequestEach) {
    LoopbackServer server;
    server.route("/page", LoopbackServer::sized(200, "body"));
    InternetFetcher fetcher;
    FCString text;
    EXPECT_TRUE(fetcher.fetchText({.url = server.url("/page").c_str(), .referrer = "http://from/"}, text));
    EXPECT_EQ(text, "body");
    const auto bytes = fetcher.fetchBytes({.url = server.url("/page").c_str(), .referrer = "http://from/"});
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->size(), 4);
    EXPECT_FALSE(fetcher.fetchText({.url = server.url("/nothing").c_str()}, text));
    const auto requests = server.received();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].headers.at("referer"), "http://from/");
    EXPECT_FALSE(requests[1].headers.contains("referer"));
}

}  // namespace

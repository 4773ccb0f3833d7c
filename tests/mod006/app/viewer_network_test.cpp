#include <psapi.h>

#include <atomic>
#include <memory>
#include <thread>

#include "lib/core/system/handle.h"
#include "mod006/lib/net/http.h"
#include "mod006/viewer/data/post.h"
#include "tests/mod006/app/viewer_game.h"
#include "tests/support/dialog_driver.h"

namespace {

// The page of the station post, in Shift-JIS, as the site prints it.
constexpr const char* kStationPage = "<p>船越局</p><TABLE><TR><TD>空間線量</TD><TD>50</TD></TR></TABLE>";
// "表示" in UTF-8.
constexpr const char* kUtf8Text = "\xE8\xA1\xA8\xE7\xA4\xBA";
constexpr std::size_t kHugePage = 50 * 1024 * 1024;
// Longer than any time limit of a request: each such answer goes on until the client has gone.
constexpr int kLongerThanAnyLimit = 40'000;
constexpr int kTrickleInterval = 1000;
// The game ends this soon after it is closed, whatever its sites do.
constexpr DWORD kClosingTime = 2000;
// What a pass that meets the huge page may add to the game's memory, at most: the answer is given up at 16 MB.
constexpr SIZE_T kMemoryBound = 40 * 1024 * 1024;

/// The head, then as much of the page as `sent` says, then the end of the connection.
LoopbackServer::Answer cutAfter(std::size_t stated, std::string page, std::size_t sent) {
    return [=](LoopbackServer::Connection connection) {
        LoopbackServer::send(connection, LoopbackServer::head(stated) + page.substr(0, sent));
    };
}

LoopbackServer::Answer hugePage() {
    return [](LoopbackServer::Connection connection) {
        LoopbackServer::send(connection, LoopbackServer::head(kHugePage));
        const std::string block(64 * 1024, 'h');
        for (std::size_t sent = 0; sent < kHugePage && LoopbackServer::clientStays(connection, 0); sent += block.size())
            LoopbackServer::send(connection, block);
    };
}

/// A site that misbehaves, and the request kind of the post that reads it.
struct BadSite {
    const char* name;
    int requestKind;
    LoopbackServer::Answer answer;  ///< none: no server answers at all
    std::string address = {};       ///< empty: the server's, at the site's name
};

using Flood = LoopbackServer::Flood;

/// The head, then `piece` as fast as the client takes it, until the client goes or longer than any limit of a request
/// has passed.
LoopbackServer::Answer flooding(const std::string& head, const std::string& piece, std::shared_ptr<Flood> flood) {
    return LoopbackServer::flooding(head, piece, std::move(flood), kLongerThanAnyLimit);
}

/// A server on the loopback that takes one connection and says nothing, until the client goes.
class SilentPeer {
public:
    SilentPeer() {
        const LoopbackServer::Listener listener = LoopbackServer::listenOnLoopback(SOMAXCONN);
        listener_ = listener.socket;
        port_ = listener.port;
        thread_ = std::thread([this] { serve(); });
    }
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;
    ~SilentPeer() {
        closesocket(listener_);
        thread_.join();
    }

    std::string url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// The tick count when the client was seen to go; 0: it stayed, or never came.
    DWORD goneAt() const { return goneAt_; }

private:
    void serve() {
        const SOCKET connection = accept(listener_, nullptr, nullptr);
        if (connection == INVALID_SOCKET)
            return;
        const DWORD pause = 100;
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&pause), sizeof pause);
        char buffer[4096];
        for (const DWORD start = GetTickCount(); GetTickCount() - start < kLongerThanAnyLimit;) {
            const int received = recv(connection, buffer, sizeof buffer, 0);
            if (received == 0 || (received < 0 && WSAGetLastError() != WSAETIMEDOUT)) {
                goneAt_ = GetTickCount();
                break;
            }
        }
        closesocket(connection);
    }

    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    std::atomic<DWORD> goneAt_ = 0;
    std::thread thread_;
};

/// The files below `folder` written at `since` or later.
std::vector<std::string> filesWrittenSince(const std::string& folder, const FILETIME& since) {
    std::vector<std::string> written;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return written;
    do {
        const std::string name = found.cFileName;
        const std::string path = folder + name;
        if (name == "." || name == "..") {
            continue;
        } else if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            continue;  // a link to a folder elsewhere
        } else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            const auto below = filesWrittenSince(path + "\\", since);
            written.insert(written.end(), below.begin(), below.end());
        } else if (CompareFileTime(&found.ftLastWriteTime, &since) >= 0) {
            written.push_back(path);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return written;
}

/// The first of the posts, and the post of the update status, which the viewer fetches as it builds its screen.
constexpr int kFirstPost = 1, kStatusPost = 99;

class ViewerNetwork : public ViewerInGame {
protected:
    /// One post a site, each in its window, numbered from `firstPost` on.
    void showSites(const std::vector<BadSite>& sites, int firstPost = kFirstPost) {
        std::vector<std::string> definitions;
        std::vector<std::pair<int, int>> shown;
        for (std::size_t window = 0; window < sites.size(); ++window) {
            const BadSite& site = sites[window];
            const int post = firstPost + static_cast<int>(window);
            const std::string path = std::string("/") + site.name;
            if (site.answer)
                server.route(path, site.answer);
            const std::string address = !site.address.empty() ? site.address
                                        : site.answer         ? server.url(path)
                                                              : unansweredAddress() + path;
            definitions.push_back(std::to_string(post) + ",1,2011-3-27-7-0-0," + std::to_string(1600 + 20 * post) +
                                  ",1900,0,0.5,1,2,0x80,0,0," + std::to_string(site.requestKind) + ",局" +
                                  std::to_string(post) + "," + address + ",,Post " + std::to_string(post));
            shown.emplace_back(static_cast<int>(window), post);
            folder.write("game\\userdata\\post\\" + std::to_string(post) + "\\data.dat", "\n0\n");
        }
        definePosts(definitions, shown);
    }

    /// An address on which nothing listens.
    static std::string unansweredAddress() {
        const SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        int size = sizeof address;
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        closesocket(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    /// The area of a window where its status message goes, in the screen's coordinates, right of the loading mark,
    /// which is drawn over its start in much the same colour.
    static RECT statusArea(int window) {
        constexpr int kWindowsASide = 8, kLeftX = 4, kRightX = 788, kTop = 10, kPitch = 70;
        constexpr int kPastTheLoadingMark = 48;
        const int x = window < kWindowsASide ? kLeftX : kRightX, y = kTop + kPitch * (window % kWindowsASide);
        return {x + kPastTheLoadingMark, y + 23, x + 226, y + 40};
    }

    /// How many pixels of the area show the colour of status messages, a yellow.
    int statusPixels(const RECT& area) const {
        const int width = area.right - area.left, height = area.bottom - area.top;
        BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = width,
                                        .biHeight = -height,
                                        .biPlanes = 1,
                                        .biBitCount = 32}};
        void* bits = nullptr;
        const UniqueBitmap picture(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        const UniqueMemoryDc memory(CreateCompatibleDC(nullptr));
        if (!picture || !memory)
            return 0;
        SelectObject(memory.get(), picture.get());
        POINT origin{area.left, area.top};
        ClientToScreen(screen(), &origin);
        BitBlt(memory.get(), 0, 0, width, height, FCDeviceContext(nullptr, FCDeviceContext::Kind::Window).handle(),
               origin.x, origin.y, SRCCOPY);
        GdiFlush();
        int count = 0;
        for (const RGBQUAD& pixel : std::span(static_cast<const RGBQUAD*>(bits), std::size_t(width) * height))
            count += pixel.rgbRed >= 0xC0 && pixel.rgbGreen >= 0xC0 && pixel.rgbBlue <= 0x80;
        return count;
    }
    bool showsStatus(int window) const {
        constexpr int kSomeGlyphs = 20;
        return statusPixels(statusArea(window)) >= kSomeGlyphs;
    }

    /// Both the game's window and its screen answer a message within a second.
    bool answers() const {
        constexpr UINT kPatience = 1000;
        DWORD_PTR result = 0;
        return SendMessageTimeoutA(frame(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kPatience, &result) &&
               SendMessageTimeoutA(screen(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kPatience, &result);
    }

    SIZE_T privateMemory(bool peak) const {
        PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
        EXPECT_TRUE(GetProcessMemoryInfo(process.get(), &counters, sizeof counters));
        return peak ? counters.PeakPagefileUsage : counters.PagefileUsage;
    }

    /// Closes the game and gives how long it took to end; the game has written its settings by then.
    DWORD closeTime() const {
        const DWORD asked = GetTickCount();
        PostMessageA(frame(), WM_CLOSE, 0, 0);
        constexpr DWORD kPatience = 30'000;
        EXPECT_EQ(WaitForSingleObject(process.get(), kPatience), WAIT_OBJECT_0);
        const DWORD took = GetTickCount() - asked;
        EXPECT_TRUE(endsWell());
        EXPECT_TRUE(isFile(folder.path(kSettings)));
        return took;
    }
};

TEST_F(ViewerNetwork, EveryWindowWhoseSiteMisbehavesSaysSoAndTheGameGoesOn) {
    const std::string station = kStationPage;
    const std::string utf8Page = std::string("<p>") + kUtf8Text + "</p>";
    const std::vector<BadSite> sites = {
        {"huge", kRequestText, hugePage()},
        {"cut", kRequestText, cutAfter(station.size(), station, station.size() / 2)},
        // The connection ends after the first byte of "局", and after the first of the three of "表".
        {"sjis", kRequestText, cutAfter(station.size(), station, station.find("局") + 1)},
        {"utf8", kRequestUtf8, cutAfter(utf8Page.size(), utf8Page, 4)},
        {"nobody", kRequestText, {}},
        {"circle", kRequestText, LoopbackServer::sized(302, "", "Location: /circle\r\n")},
        {"garbage", kRequestText, LoopbackServer::sized(200, LoopbackServer::everyByte())},
        {"picture", kRequestPicture, LoopbackServer::sized(200, LoopbackServer::everyByte())},
        // A length that the site never reaches, with the connection left open.
        {"lying", kRequestText,
         LoopbackServer::stalled(LoopbackServer::head(4096) + kStationPage, kLongerThanAnyLimit)},
        // A byte a second.
        {"trickle", kRequestText,
         LoopbackServer::trickled(LoopbackServer::head(kLongerThanAnyLimit / kTrickleInterval),
                                  std::string(kLongerThanAnyLimit / kTrickleInterval, 't'), kTrickleInterval)},
    };
    showSites(sites);
    start();
    ASSERT_TRUE(eventually([&] { return screen() != nullptr; }));
    ASSERT_TRUE(eventually([&] { return brightness(shownAt(kReloadShown)) > 0; }));
    const SIZE_T before = privateMemory(false);
    for (int window = 0; window < static_cast<int>(sites.size()); ++window)
        EXPECT_FALSE(showsStatus(window)) << sites[window].name;

    click(kReloadShown);
    for (int window = 0; window < static_cast<int>(sites.size()); ++window) {
        EXPECT_TRUE(eventually([&] { return showsStatus(window) || !answers(); })) << sites[window].name;
        EXPECT_TRUE(answers()) << "after " << sites[window].name;
    }
    saveScreenshot(frame(), "-viewer bad sites");
    EXPECT_EQ(server.requestsFor("/circle"), 1 + UxHTTP::kRedirectLimit);
    EXPECT_LT(privateMemory(true) - before, kMemoryBound);

    // The viewer takes clicks again, and ends at once though its next pass has begun with the huge page.
    const int huge = server.requestsFor("/huge");
    click(kReloadShown);
    EXPECT_TRUE(eventually([&] { return server.requestsFor("/huge") > huge; }));
    EXPECT_LT(closeTime(), kClosingTime);
}

TEST_F(ViewerNetwork, ARequestThatEndsLetsGoOfItsConnectionAndKeepsNothingOutsideTheGame) {
    FILETIME began;
    GetSystemTimeAsFileTime(&began);
    const auto endlessHead = std::make_shared<Flood>(), unreadBody = std::make_shared<Flood>();
    constexpr std::size_t kStatedLength = 1024 * 1024 * 1024;
    const FullBacklog backlog;
    // It takes the connection, and never answers the greeting of the encryption.
    const SilentPeer secure;
    const std::vector<BadSite> sites = {
        {"unreadBody", kRequestText,
         flooding(LoopbackServer::head(kStatedLength), std::string(64 * 1024, 'b'), unreadBody)},
        {"endlessHead", kRequestText,
         flooding("HTTP/1.1 200 OK\r\n", "X-Filler: " + std::string(1000 - 12, 'f') + "\r\n", endlessHead)},
        {"neverAccepted", kRequestText, {}, backlog.url("/neverAccepted")},
        {"secure", kRequestText, {}, secure.url("https", "/secure")},
        {"refused", kRequestText,
         LoopbackServer::sized(404, kStationPage, "Set-Cookie: kept=1; Expires=Wed, 01 Jan 2031 00:00:00 GMT\r\n")},
    };
    showSites(sites);
    start();
    ASSERT_TRUE(eventually([&] { return screen() != nullptr; }));
    ASSERT_TRUE(eventually([&] { return brightness(shownAt(kReloadShown)) > 0; }));
    const SIZE_T atStart = privateMemory(false);

    // Each window says that its site failed when its request has ended; the requests run one after the other. The
    // head without end comes between a body refused at its limit and a connect that waits, during which the game's
    // memory is measured again.
    click(kReloadShown);
    std::vector<DWORD> ended{GetTickCount()};
    constexpr int kLettingGo = 2000;
    SIZE_T beforeHead = 0, afterHead = 0;
    for (int window = 0; window < static_cast<int>(sites.size()); ++window) {
        EXPECT_TRUE(eventuallyLookingOften([&] { return showsStatus(window); })) << sites[window].name;
        ended.push_back(GetTickCount());
        if (window == 0) {
            beforeHead = privateMemory(false);
        } else if (window == 1) {
            Sleep(kLettingGo);
            afterHead = privateMemory(false);
        } else if (window == 2) {
            // The connect ends with its request: no socket of the game goes on trying to reach the address.
            EXPECT_TRUE(eventually([&] { return backlog.othersConnecting() == 0; }));
            EXPECT_LT(static_cast<int>(GetTickCount() - ended.back()), kLettingGo) << "a connect left behind";
        }
    }
    const auto took = [&](int window) { return ended[window + 1] - ended[window]; };
    const UxHTTP::TimeLimits limits;
    constexpr DWORD kAtOnce = 3000, kMargin = 2000;
    // However long the body takes to arrive on a busy machine, the request fails once it has taken too much, and
    // does not wait for more until its time runs out.
    EXPECT_LT(static_cast<int>(ended[1] - unreadBody->lastTakenAt), static_cast<int>(limits.receive))
        << "a body past its limit fails as it arrives";
    EXPECT_LT(took(1), kAtOnce) << "a head without end fails as soon as it passes its limit";
    for (const int window : {2, 3}) {
        EXPECT_GE(took(window), limits.connect - kMargin) << sites[window].name;
        EXPECT_LT(took(window), limits.connect + kMargin) << sites[window].name;
    }

    // Nothing is read once a request has failed: each connection is dropped as it ends.
    const auto goneAt = [&](int window) -> DWORD {
        return window == 0 ? unreadBody->goneAt.load() : window == 1 ? endlessHead->goneAt.load() : secure.goneAt();
    };
    for (const int window : {0, 1, 3}) {
        EXPECT_TRUE(eventually([&] { return goneAt(window) != 0; })) << sites[window].name;
        EXPECT_LT(static_cast<int>(goneAt(window) - ended[window + 1]), kLettingGo) << sites[window].name;
    }
    // What the socket buffers held at most, beyond what the request took.
    constexpr std::size_t kBuffered = 8 * 1024 * 1024;
    EXPECT_LT(unreadBody->sent, UxHTTP::kResponseLimit + kBuffered);
    EXPECT_LT(endlessHead->sent, UxHTTP::kHeadLimit + kBuffered);
    EXPECT_LT(privateMemory(true) - atStart, kMemoryBound);
    constexpr SIZE_T kSettled = 2 * 1024 * 1024;
    EXPECT_LT(afterHead, beforeHead + kSettled) << "a head without end leaves nothing behind";

    // No page, refused or not, nor the cookie, is kept among the user's application data, where the system keeps both.
    for (const char* variable : {"LOCALAPPDATA", "APPDATA"}) {
        char data[MAX_PATH];
        ASSERT_TRUE(GetEnvironmentVariableA(variable, data, sizeof data)) << variable;
        EXPECT_EQ(filesWrittenSince(std::string(data) + "\\", began), std::vector<std::string>{}) << variable;
    }
    EXPECT_LT(closeTime(), kClosingTime);
}

TEST_F(ViewerNetwork, TheGameEndsAtOnceWhenClosedDuringAFetchThatHangs) {
    const struct {
        const char* name;
        LoopbackServer::Answer answer;
        bool asTheScreenIsBuilt;
    } cases[] = {
        // The post of the update status is fetched as the screen is built.
        {"status", LoopbackServer::stalled(LoopbackServer::head(100), kLongerThanAnyLimit), true},
        {"silent", LoopbackServer::stalled("", kLongerThanAnyLimit), false},
        {"headOnly", LoopbackServer::stalled(LoopbackServer::head(100), kLongerThanAnyLimit), false},
        {"trickle", LoopbackServer::trickled(LoopbackServer::head(100), std::string(100, 't'), kTrickleInterval),
         false},
    };
    for (const auto& c : cases) {
        showSites({{c.name, kRequestText, c.answer}}, c.asTheScreenIsBuilt ? kStatusPost : kFirstPost);
        DeleteFileA(folder.path(kSettings));
        const std::string path = std::string("/") + c.name;
        const int before = server.requestsFor(path);
        start();
        ASSERT_TRUE(eventually([&] { return screen() != nullptr; }));
        if (!c.asTheScreenIsBuilt)
            click(kReloadShown);
        EXPECT_TRUE(eventually([&] { return server.requestsFor(path) > before; })) << c.name;
        EXPECT_TRUE(answers()) << c.name;
        EXPECT_LT(closeTime(), kClosingTime) << c.name;
    }
}

}  // namespace

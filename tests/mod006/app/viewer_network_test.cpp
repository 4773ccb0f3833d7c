#include <psapi.h>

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
};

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
            const std::string address = site.answer ? server.url(path) : unansweredAddress() + path;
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

#include <cmath>

#include "lib/core/files/path_name.h"
#include "mod006/viewer/data/post.h"
#include "tests/mod006/app/viewer_game.h"
#include "tests/support/dialog_driver.h"

namespace {

// The post of the first slot and the one dragged onto the second share one page of one site.
constexpr const char* kStationPage =
    "<p>船越局</p><TABLE><TR><TD>空間線量</TD><TD>50</TD></TR></TABLE>"
    "<p>環境センター</p><TABLE><TR><TD>海水</TD><TD>10</TD></TR></TABLE>";
// The map is scrolled to (1380, 1684); the posts' markers lie at these points of the screen.
constexpr POINT kFirstMarker{220 + 2, 216 + 2}, kSecondMarker{320 + 2, 266 + 2};
// The camera's marker, before and after the map has been dragged 88 pixels to the left.
constexpr POINT kCameraMarker{420 + 2, 316 + 2}, kCameraMarkerAfterDrag{kCameraMarker.x - 88, kCameraMarker.y};
// A point of the map where no marker, link, window or popup ever lies.
constexpr POINT kOpenMap{600, 400};
// A drag is made of this many moves.
constexpr int kDragSteps = 8;

class ViewerGame : public ViewerInGame {
protected:
    ViewerGame() {
        server.route("/station", LoopbackServer::sized(200, kStationPage));
        server.route("/camera.jpg", LoopbackServer::sized(200, std::string(asText(readWholeFile(sourcePath(
                                                                   "tests/lib/media/image/fixtures/colour.jpg"))))));
        const std::string url = server.url("/station");
        definePosts(
            {"19,1,2011-3-27-7-0-0,1600,1900,0,0.5,1,2,0x80,0,7,0,船越局," + url + ",,Funakoshi",
             "100,6,2011-3-27-7-0-0,1700,1950,0,0.5,1,2,0x80,4,7,0,環境センター," + url + ",,Centre",
             "85,1,2011-3-27-7-0-0,1800,2000,0,0,0,0,0x80,-1,0,10,カメラ," + server.url("/camera.jpg") + ",,Camera"},
            {{0, 19}, {8, 85}});
        storeAWeekOfSeawater();
    }

    /// The seawater post has readings of the last week from earlier runs, so that its window shows a graph.
    void storeAWeekOfSeawater() const {
        constexpr int kReadings = 1000, kStep = 10;
        const CurrentFolder game(folder.path("game"));
        MData seawater;
        seawater.setup(100, kUnitSeawater, 0, seawater.startTime, 0, kRequestText, "", "", nullptr, "");
        UxTime now;
        now.setNowUtc9();
        UxTimeCore time;
        time.set(now.year(), now.month(), now.day(), now.hour(), now.minute() / kStep * kStep);
        for (int reading = 0; reading < kReadings; ++reading) {
            time.addMinutes(-kStep);
            seawater.addReading(time, 0.15 + 0.07 * std::sin(reading / 40.0));
        }
        seawater.save();
    }

    void putCursor(POINT at) const { RunningGame::putCursor(screen(), at); }
    void post(UINT message, WPARAM w, POINT at) const { RunningGame::post(screen(), message, w, at); }
    /// The drag starts at the first move that the viewer reads with the press held, and the map follows the moves
    /// after it. A wait ends at its time-out, and a move read after that only ends it: the next wait empties the
    /// queue, and the drag would start further on. So the press is to be read in a wait that has only just begun,
    /// as one does once a popup has faded (see `leavePopup`).
    ///
    /// A move that a later wait throws away is made up by the next; the last is posted again until the viewer shows
    /// the drag at its end, at `shownAtEnd`. Only then comes the release: the game lets the button go as the release
    /// arrives, and a move read after that ends the drag where it points. The release too may be thrown away, so it
    /// is posted again while the viewer still holds the press, which it lets go as it reads one; a release posted
    /// after that would be read, once a move had come between, as a click on what lies under it. The caller waits
    /// for what the drop does.
    void dragTo(POINT from, POINT to, POINT shownAtEnd) const {
        const COLORREF before = shownAt(shownAtEnd);
        const auto step = [&](int number) {
            return POINT{from.x + (to.x - from.x) * number / kDragSteps,
                         from.y + (to.y - from.y) * number / kDragSteps};
        };
        EXPECT_TRUE(press(screen(), from));
        for (int number = 1; number < kDragSteps; ++number)
            post(WM_MOUSEMOVE, MK_LBUTTON, step(number));
        EXPECT_TRUE(eventually([&] {
            if (shownAt(shownAtEnd) != before)
                return true;
            post(WM_MOUSEMOVE, MK_LBUTTON, to);
            return false;
        })) << "the drag to "
            << to.x << "," << to.y;
        EXPECT_TRUE(eventually([&] {
            if (!holdsPress(screen()))
                return true;
            post(WM_LBUTTONUP, 0, to);
            return false;
        }));
    }
    static POINT popupPoint(POINT marker) { return {marker.x + 100, marker.y + 10}; }
    /// Until the dark popup of the marker's post is shown.
    bool hoverOver(POINT marker) {
        underPopup_ = shownAt(popupPoint(marker));
        putCursor(marker);
        return eventually([&] {
            if (brightness(shownAt(popupPoint(marker))) < 200)
                return true;
            post(WM_MOUSEMOVE, 0, marker);
            return false;
        });
    }
    /// The popup, once shown, lies under the cursor: the next move read there comes onto something else, which
    /// with the button down starts a drag. So the pointer leaves for open map until the popup has faded out, which
    /// the viewer does some time after it has read the pointer there, as one of its waits has ended: the wait that
    /// follows has only just begun when the popup is seen gone.
    bool leavePopup(POINT marker) const {
        putCursor(kOpenMap);
        return eventually([&] {
            post(WM_MOUSEMOVE, 0, kOpenMap);
            return shownAt(popupPoint(marker)) == underPopup_;
        });
    }

    /// When the file was last replaced; 0 while there is none. Asked without opening it: a file that is open
    /// cannot be replaced, and the viewer would ask its user what to do about its view.
    std::uint64_t savedAt(const char* file) const {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExA(folder.path(file), GetFileExInfoStandard, &data))
            return 0;
        return (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
    }
    /// Until the file has been replaced since `before`; it is read once the viewer has done with it.
    bool savedSince(const char* file, std::uint64_t before) const {
        return eventually([&] { return savedAt(file) != before; });
    }
    COLORREF underPopup_ = 0;
};

TEST_F(ViewerGame, ShowsFetchesAndRemembersItsViewAcrossARestart) {
    constexpr const char* kView = "game\\userdata\\view5.lyt";
    start();
    ASSERT_TRUE(eventually([&] { return screen() != nullptr; }));
    // The newest reading is the right edge of the first window's week graph, once the page has come.
    const POINT graphEdge{4 + 228, 10 + 50};
    // The viewer has read no pointer yet, and its last press is at the origin.
    putCursor({0, 0});
    click(kReloadShown);
    EXPECT_TRUE(eventually([&] { return server.requestsFor("/camera.jpg") > 0; }));
    EXPECT_TRUE(eventually([&] { return brightness(shownAt(graphEdge)) > 600; }));
    EXPECT_EQ(server.requestsFor("/station"), server.requestsFor("/camera.jpg"))
        << "the page's group is read with one request";
    EXPECT_TRUE(eventually([&] { return isFile(folder.path("game\\userdata\\post\\85\\data.jpg")); }));
    saveScreenshot(frame(), "-viewer map");

    EXPECT_TRUE(hoverOver(kFirstMarker));
    saveScreenshot(frame(), "-viewer popup");
    EXPECT_TRUE(leavePopup(kFirstMarker));

    constexpr POINT kSecondSlot{100, 110};
    dragTo(kSecondMarker, kSecondSlot, kSecondSlot);  // where the carried marker is drawn
    ASSERT_TRUE(savedSince(kView, 0));
    const std::uint64_t postDropped = savedAt(kView);
    EXPECT_EQ(stored(kView, "VIEW1"), "100") << "the view was saved with the map at " << stored(kView, "POS");
    EXPECT_EQ(stored(kView, "VIEW0"), "19");
    saveScreenshot(frame(), "-viewer graph");

    // A press above the middle of the screen drags the map, and the view keeps where the map was left. The map
    // follows the moves after the one that started the drag: 88 of the 100 pixels.
    EXPECT_TRUE(hoverOver(kCameraMarker));
    EXPECT_TRUE(leavePopup(kCameraMarker));
    dragTo({500, 8}, {400, 8}, kCameraMarkerAfterDrag);
    ASSERT_TRUE(savedSince(kView, postDropped));
    EXPECT_EQ(stored(kView, "POS"), "1468,1684");

    // A drag leaves its end to the next move, and a release read before one clicks nothing.
    EXPECT_TRUE(hoverOver(kCameraMarkerAfterDrag));
    EXPECT_TRUE(leavePopup(kCameraMarkerAfterDrag));
    click({10, 80 + 6});  // the second window, whose post has a week of readings
    EXPECT_TRUE(eventually([&] { return brightness(shownAt({240, 80})) > 500; })) << "the detail frame";
    saveScreenshot(frame(), "-viewer detail");

    click({250, 565});  // the ranking by latest value, which takes the seawater post out of its window
    EXPECT_TRUE(eventually([&] { return brightness(shownAt({240, 80})) <= 500; })) << "the detail frame closed";
    saveScreenshot(frame(), "-viewer ranking");

    PostMessageA(frame(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(endsWell());
    EXPECT_EQ(stored(kSettings, "page"), "18");
    EXPECT_TRUE(isFile(folder.path("game\\userdata\\post\\19\\data.dat")));

    // Started again, the viewer shows the ranking with the stored readings, without asking the site.
    start();
    ASSERT_TRUE(eventually([&] { return screen() != nullptr; }));
    const int before = server.requestsFor("/station");
    EXPECT_TRUE(eventually([&] { return brightness(shownAt(graphEdge)) > 600; }));
    EXPECT_EQ(server.requestsFor("/station"), before);
    PostMessageA(frame(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(endsWell());
}

struct TitleSearch {
    std::string_view title;
    HWND found = nullptr;
};

BOOL CALLBACK matchTitle(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<TitleSearch*>(data);
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    if (IsWindowVisible(window) && std::string_view(text).starts_with(search.title))
        search.found = window;
    return search.found ? FALSE : TRUE;
}

/// The shown top-level window whose title begins with `title`, or null.
HWND windowTitledFrom(std::string_view title) {
    TitleSearch search{title};
    EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(ViewerGame, ReadsItsHelpPageAsTextWhereNoBrowserIsInstalled) {
    constexpr POINT kHelpButton{600, 560};
    start();
    ASSERT_TRUE(eventually([&] { return screen() != nullptr; }));
    click(kHelpButton);
    HWND viewer = nullptr;
    EXPECT_TRUE(eventually([&] { return (viewer = windowTitledFrom("index.html")) != nullptr; }));
    if (viewer)
        PostMessageA(viewer, WM_CLOSE, 0, 0);
    PostMessageA(frame(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(endsWell());
}

}  // namespace

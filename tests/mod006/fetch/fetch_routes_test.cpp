/*
 * Runs the fetch code of the posts against a server on the local machine, and against stub
 * fetchers where the number of requests matters. A post's index selects its route: some read a
 * page directly, others follow a link, walk through a series of files or store pictures. The
 * fixture directs the configured sites to the server and makes a temporary folder the current one,
 * so requests and stored files can both be inspected. Time comes from a fixed clock, which makes
 * dated file names and request lists predictable.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "lib/core/files/path_name.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface24.h"
#include "mod006/viewer/data/page_scanners.h"
#include "mod006/viewer/data/post.h"
#include "mod006/viewer/fetch/fetch_context.h"
#include "tests/mod006/lib/net/loopback_server.h"
#include "tests/support/locations.h"
#include "tests/support/temp_folder.h"

namespace {

/// A fixed "now", and a tick count that moves one each time it is read.
class FixedClock : public PostContext {
public:
    UxTimeCore now{std::uint64_t{0}};
    // Mutable because ticks() is const and still counts on. The first call gives 1001, so a tick
    // that was recorded can be told from an initial 0.
    mutable std::uint32_t tick = 1000;

    UxTimeCore localNow() const override { return now; }
    UxTimeCore utc9Now() const override { return now; }
    std::uint32_t ticks() const override { return ++tick; }
    MData* findPost(int) override { return nullptr; }
    void redrawPost(const MData&) override {}
    bool isEnglish() const override { return false; }
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string rather than an
// error.
std::string fixture(std::string_view name) {
    std::ifstream file(sourcePath(std::string("tests/lib/media/image/fixtures/") + std::string(name)),
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class FetchRoutes : public testing::Test {
protected:
    FetchRoutes() : current(folder.path()) {
        // Five past ten is off the ten-minute grid on purpose of the series test, and its date and
        // hour appear in the name of the archived camera picture.
        clock.now.set(2011, 5, 10, 10, 5);
        settings.referrerPage = server.url("/referrer").c_str();
        settings.cameraSite = server.url("").c_str();
        settings.weatherSite = server.url("").c_str();
        settings.windImages = server.url("/images/").c_str();
        settings.transcoder = server.url("").c_str();
    }

    // The index matters beyond being a key, as it decides which route fetch takes. Without flags a
    // query in the path is sent as a form. A second call with the same index destroys the earlier
    // post, so a reference to that one must not be used again.
    MData& post(int index, std::string_view path, int requestKind = kRequestText, std::uint32_t flags = 0) {
        auto& made = posts[index];
        made = std::make_unique<MData>();
        made->setup(index, kUnitAirDoseRate, 0, UxTimeCore{std::uint64_t{0}}, 0, requestKind, "post",
                    server.url(std::string(path)).c_str(), nullptr, "post");
        made->flags = flags;
        return *made;
    }

    // Lists the requests in the order they arrived, so a comparison also catches a surplus request
    // or a changed order.
    std::vector<std::string> targets() const {
        std::vector<std::string> out;
        for (const ReceivedRequest& request : server.received())
            out.push_back(request.verb + " " + request.target);
        return out;
    }

    TempFolder folder;
    CurrentFolder current;
    LoopbackServer server;
    InternetFetcher fetcher;
    FetchSettings settings;
    FixedClock clock;
    // The context is built once and works on the members declared above it, which therefore have
    // to come first. The callback does nothing.
    FetchContext context{fetcher, settings, clock, nullptr, [](unsigned) {}};
    PostMap posts;
};

TEST_F(FetchRoutes, AQueryGoesOutAsAFormUnlessThePostAsksForAGet) {
    server.route("/page", LoopbackServer::sized(200, "text"));
    // The blanks around the question mark must not reach the server: the target arrives as "/page"
    // and the body as "a=1&b=2".
    MData& byPost = post(0, "/page ? a=1&b=2");
    MData& byGet = post(1, "/page?a=1&b=2", kRequestText, MData::fetchByGet);
    FCString text;
    EXPECT_EQ(byPost.fetch(text, context), kFetched);
    EXPECT_EQ(text, "text");
    text.clear();
    EXPECT_EQ(byGet.fetch(text, context), kFetched);

    const auto requests = server.received();
    // An assertion that ends the test, because the lines below index into the list.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].verb, "POST");
    EXPECT_EQ(requests[0].target, "/page");
    EXPECT_EQ(requests[0].body, "a=1&b=2");
    EXPECT_EQ(requests[1].verb, "GET");
    EXPECT_EQ(requests[1].target, "/page?a=1&b=2");
    EXPECT_EQ(requests[1].headers.count("referer"), 0u);
}

TEST_F(FetchRoutes, TheCameraPagePostSendsItsReferrer) {
    server.route("/camera", LoopbackServer::sized(200, "page"));
    FCString text;
    // Index 87 is what brings the referrer in; the test above shows that post 1, also fetched by
    // GET, sends none.
    EXPECT_EQ(post(87, "/camera", kRequestText, MData::fetchByGet).fetch(text, context), kFetched);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].headers.at("referer"), server.url("/referrer"));
}

TEST_F(FetchRoutes, ALinkFollowReplacesTheTemplatePartByTheLinkOfTheIndexPage) {
    // The first link does not match the template and has to be passed over. The matching name
    // takes the place of the page's own file name, which leads to /water/suidousui0510.htm.
    server.route("/water/keitai_insyokubutu.htm",
                 LoopbackServer::sized(200, "<a href=\"x\">old</a> <a href=\"suidousui0510.htm\">new</a>"));
    server.route("/water/suidousui0510.htm", LoopbackServer::sized(200, "readings"));
    server.route("/broken/keitai_insyokubutu.htm", LoopbackServer::sized(200, "<a href=\"suidousui"));
    FCString text;
    EXPECT_EQ(post(33, "/water/keitai_insyokubutu.htm", kRequestText, MData::fetchByGet).fetch(text, context),
              kFetched);
    EXPECT_EQ(text, "readings");
    // Without the closing quote there is no link, and no second request.
    FCString none;
    // This post has no fetchByGet flag and still goes out as a GET, since its address has no
    // query.
    EXPECT_EQ(post(34, "/broken/keitai_insyokubutu.htm").fetch(none, context), kNothingFetched);
    EXPECT_EQ(targets(), (std::vector<std::string>{"GET /water/keitai_insyokubutu.htm", "GET /water/suidousui0510.htm",
                                                   "GET /broken/keitai_insyokubutu.htm"}));
}

TEST_F(FetchRoutes, ThePlantStatusIsAskedOfTheTranscoderOnlyForALinkOnTheIndexSite) {
    // Two links carry the same text, and the one behind the list item is the one to follow. Its
    // address is relative, so the site is put in front before it is handed to the transcoder in
    // the u parameter.
    const std::string index =
        "<p>次の追加分</p><a href=\"/old\">福島第一原子力発電所の現状について</a>"
        "<li><a href=\"/nu/f1/0510.html\">福島第一原子力発電所の現状について</a>";
    server.route("/nu/fukushima-np/f1/index-j.html", LoopbackServer::sized(200, index));
    server.route("/gwt/x", LoopbackServer::sized(200, "状態"));
    server.route("/elsewhere/nu/fukushima-np/f1/index-j.html",
                 LoopbackServer::sized(200, "<a href=\"http://host/\">福島第一原子力発電所の現状について</a>"));
    FCString text;
    EXPECT_EQ(post(80, "/nu/fukushima-np/f1/index-j.html").fetch(text, context), kFetched);
    FCString none;
    // Here the link names another host, so the fetch ends after the index page and the transcoder
    // gets no second request.
    EXPECT_EQ(post(81, "/elsewhere/nu/fukushima-np/f1/index-j.html").fetch(none, context), kNothingFetched);
    EXPECT_EQ(targets(), (std::vector<std::string>{"GET /nu/fukushima-np/f1/index-j.html",
                                                   "GET /gwt/x?u=" + server.url("/nu/f1/0510.html"),
                                                   "GET /elsewhere/nu/fukushima-np/f1/index-j.html"}));
}

TEST_F(FetchRoutes, TheSeriesFilesRunFromTheNewestReadingInTenMinuteSteps) {
    // Only the 10:00 file has a route; the other four requests bring no readings and do not make
    // the fetch fail. The lines vary in leading blanks, quotes and line ends to try the parser.
    server.route("/inc/20110510/l20110510_1000.inc",
                 LoopbackServer::sized(200,
                                       "  [2,\"\"6,x,0.051,y\"]\r\n\r\n[1,\"6,x,9\"]\r\n　[3,\"\"\"99,x,1\"]\r\n"
                                       "[2,\"1,a,0.032,\"]\n"));
    MData& series = post(215, "/inc/");
    UxTimeCore newest{std::uint64_t{0}};
    newest.set(2011, 5, 10, 9, 40);
    // The walk begins at this reading's own time, 9:40, and not one step after it. It ends at
    // 10:20, the last step within 20 minutes of the clock's 10:05.
    series.readings[newest] = {newest, 0.05};
    FCString text;
    EXPECT_EQ(series.fetch(text, context), kFetched);
    // The two lines that start with 2 come out, with the date and time of the file. Number 6
    // becomes post 215 and number 1 becomes post 218, so a fetch for one post also brings readings
    // of another.
    EXPECT_EQ(text, "215,2011,5,10,10,0,0.051\n218,2011,5,10,10,0,0.032\n");
    EXPECT_EQ(targets(),
              (std::vector<std::string>{"GET /inc/20110510/l20110510_0940.inc", "GET /inc/20110510/l20110510_0950.inc",
                                        "GET /inc/20110510/l20110510_1000.inc", "GET /inc/20110510/l20110510_1010.inc",
                                        "GET /inc/20110510/l20110510_1020.inc"}));
}

TEST_F(FetchRoutes, APageOfBinaryDataFailsAsOneThatDidNotComeAndATextWithoutReadingsDoesNot) {
    const std::string page = "<html>\t表示\r\n\f\x1b$B\x1b(B</html>\n";
    const struct {
        std::string body;
        bool failed;
    } cases[] = {
        {LoopbackServer::everyByte(), true},
        {std::string("<html>\0</html>", 14), true},
        {"\x7f\x1a\x8e\xff", true},
        {page, false},
        {page + std::string(kSniffedLength, ' ') + '\0', false},
    };
    for (const auto& c : cases) {
        // Routing the same path again replaces the answer of the previous case.
        server.route("/page", LoopbackServer::sized(200, c.body));
        MData& station = post(0, "/page", kRequestText, MData::fetchByGet);
        station.updateAlone(context);
        EXPECT_EQ(station.hasFlag(MData::fetchFailed), c.failed) << c.body.substr(0, 8);
        // No case yields a reading, so the failure flag is what separates binary data from a text
        // that has nothing to read.
        EXPECT_TRUE(station.readings.empty());
    }
}

TEST_F(FetchRoutes, APictureReplacesTheStoredOneOnlyWhenItCameWholeAndDecodes) {
    const std::string good = fixture("colour.jpg");
    server.route("/good", LoopbackServer::sized(200, good));
    // This picture would decode, so the status of 500 alone must keep it out. It also differs from
    // the stored one, which makes a wrong replacement visible.
    server.route("/error", LoopbackServer::sized(500, fixture("grey.jpg")));
    // The head announces the full length, but half of the bytes follow.
    server.route("/cut", [good](LoopbackServer::Connection connection) {
        LoopbackServer::send(connection, LoopbackServer::head(good.size()) + good.substr(0, good.size() / 2));
    });
    server.route("/garbage", LoopbackServer::sized(200, "<html>not a picture</html>"));

    FCString text;
    EXPECT_EQ(post(85, "/good", kRequestPicture, MData::fetchByGet).fetch(text, context), kFetched);
    EXPECT_EQ(folder.read("userdata\\post\\85\\data.jpg"), good);
    for (const char* path : {"/error", "/cut", "/garbage"}) {
        SCOPED_TRACE(path);
        MData& picture = post(85, path, kRequestPicture, MData::fetchByGet);
        // updateAlone is used here instead of fetch because it is what turns a failed fetch into
        // the fetchFailed flag.
        picture.updateAlone(context);
        EXPECT_TRUE(picture.hasFlag(MData::fetchFailed));
        EXPECT_EQ(folder.read("userdata\\post\\85\\data.jpg"), good);
    }
}

TEST_F(FetchRoutes, TheCameraPictureIsArchivedAndThumbnailedOnlyWhenNewAndWhole) {
    std::string answer = fixture("colour.jpg");
    // The handler holds answer by reference, so assigning to it later changes what the server
    // sends without a new route. The post's own address is not asked; this route comes from the
    // camera site in the settings.
    server.route("/cgi-local/f1np/f1np1/newimage.cgi",
                 [&answer](LoopbackServer::Connection connection) { LoopbackServer::sized(200, answer)(connection); });
    server.route("/image/newDateTime.gif", LoopbackServer::sized(200, "GIF89a"));
    MData& camera = post(84, "/unused", kRequestPicture, MData::fetchByGet);
    FCString text;
    ASSERT_EQ(camera.fetch(text, context), kFetched);
    EXPECT_EQ(folder.read("userdata\\post\\84\\data.jpg"), answer);
    // The archive name is made of the date and hour: 10 May 2011, 10:05 gives 2011051010.
    EXPECT_EQ(folder.read("userdata\\post\\84\\2011051010.jpg"), answer);
    FCVSurface24 thumbnail(folder.path("userdata\\post\\84\\data_s.bmp"));
    EXPECT_EQ(thumbnail.width(), 134);
    EXPECT_EQ(thumbnail.height(), 100);

    // The same picture again changes nothing; one that does not decode keeps the stored one.
    EXPECT_EQ(camera.fetch(text, context), kFetched);
    EXPECT_TRUE(folder.exists("userdata\\post\\84\\temp.jpg"));
    // Asking for both the picture and the date image each time would make four requests; three
    // show that a repeated picture saves one.
    EXPECT_EQ(server.received().size(), 3u);
    answer = "broken";
    EXPECT_EQ(camera.fetch(text, context), kNothingFetched);
    EXPECT_EQ(folder.read("userdata\\post\\84\\data.jpg"), fixture("colour.jpg"));
}

TEST_F(FetchRoutes, TheWindMapIsComposedOfTheRegionPicturesThatCame) {
    // Only the third region, kanto, has a page with a picture, so the map has one region to show
    // and the others stay background.
    const std::string page = "<img src=\"" + server.url("/images/k.jpg") + "\">";
    server.route("/weather/amedas/kanto.html", LoopbackServer::sized(200, page));
    std::string picture = fixture("colour.jpg");
    server.route("/images/k.jpg", [&picture](LoopbackServer::Connection connection) {
        LoopbackServer::sized(200, picture)(connection);
    });
    MData& wind = post(92, "/unused", kRequestPicture);
    FCString text;
    EXPECT_EQ(wind.fetch(text, context), kFetched);
    const auto requests = server.received();
    // Six region pages and one picture. The pages have a query and go out as forms; the picture is
    // asked for straight after its page, which puts it at position 3.
    ASSERT_EQ(requests.size(), 7u);
    EXPECT_EQ(requests[0].verb + " " + requests[0].target + " " + requests[0].body,
              "POST /weather/amedas/hokkaido.html c=0&m=wind");
    EXPECT_EQ(requests[3].target, "/images/k.jpg");
    // The file is named after the region's position counted from 0, so kanto is 2.
    EXPECT_TRUE(folder.exists("userdata\\post\\92\\2.jpg"));
    FCVSurface24 map(folder.path("userdata\\post\\92\\dataL.zup"));
    EXPECT_EQ(map.width(), 3000);
    // A COLORREF holds blue in its high byte, so this background is red 80, green 128, blue 194.
    // The point at 10, 10 lies outside the kanto picture, whose corner is at 1355, 1409.
    EXPECT_EQ(map.getPixel(10, 10), COLORREF{0xC28050});
    EXPECT_NE(map.getPixel(1355 + 10, 1409 + 10), COLORREF{0xC28050});

    // A region picture that does not decode keeps the one that came before, and the map keeps that region.
    picture = "<html>busy</html>";
    // Nothing new came, yet the map is expected to show the region still, drawn from the stored
    // 2.jpg.
    EXPECT_EQ(wind.fetch(text, context), kNothingFetched);
    EXPECT_EQ(folder.read("userdata\\post\\92\\2.jpg"), fixture("colour.jpg"));
    FCVSurface24 again(folder.path("userdata\\post\\92\\dataL.zup"));
    EXPECT_NE(again.getPixel(1355 + 10, 1409 + 10), COLORREF{0xC28050});
}

}  // namespace

namespace {

/// Answers every request with nothing and counts them, for routes that make too many requests for a server.
class CountingFetcher : public Fetcher {
public:
    // The address is noted before the failure is returned, so urls holds attempts and not
    // successes. Both kinds of request share the one list.
    bool fetchText(const FetchRequest& request, FCString&) override {
        urls.push_back(std::string(request.url.view()));
        return false;
    }
    std::unique_ptr<UxByteStream> fetchBytes(const FetchRequest& request) override {
        urls.push_back(std::string(request.url.view()));
        return nullptr;
    }
    std::vector<std::string> urls;
};

class RecordingTimeLine : public TimeLineSource {
public:
    int getTimeLine(FCString& out, const char* account, const char* key, const char* secret,
                    const char* application) override {
        // The arguments are joined in one string so that a single comparison checks their values
        // and their order.
        call = std::string(account) + "|" + key + "|" + secret + "|" + application;
        out = "line";
        return 0;
    }
    std::string call;
};

TEST(FetchCounts, TheSeriesCatchUpStartsNoEarlierThanTheRetentionWindow) {
    CountingFetcher fetcher;
    FetchSettings settings;
    FixedClock clock;
    clock.now.set(2011, 6, 30, 12, 0);
    FetchContext context{fetcher, settings, clock, nullptr, {}};
    MData series;
    series.setup(216, kUnitAirDoseRate, 0, UxTimeCore{std::uint64_t{0}}, 0, kRequestText, "s", "u/", nullptr, "s");
    UxTimeCore old{std::uint64_t{0}};
    old.set(2011, 4, 1, 0, 0);
    // This reading is three months old; starting from it would ask for far more files than the
    // window allows.
    series.readings[old] = {old, 0.1};
    FCString text;
    EXPECT_EQ(series.fetch(text, context), kNoText);
    // Fourteen days of 10-minute steps up to 20 minutes past now.
    ASSERT_EQ(fetcher.urls.size(), 14u * 144 + 3);
    EXPECT_EQ(fetcher.urls.front(), "u/20110616/l20110616_1200.inc");
    EXPECT_EQ(fetcher.urls.back(), "u/20110630/l20110630_1220.inc");

    // Without readings: a week back, hourly.
    fetcher.urls.clear();
    series.readings.clear();
    series.fetch(text, context);
    // 7 * 24 hours and one more, because both ends are asked for: 169.
    EXPECT_EQ(fetcher.urls.size(), 7u * 24 + 1);
}

TEST(FetchCounts, UpdatesFetchOnlyWhatTheyMayAndMarkWhatFailed) {
    CountingFetcher fetcher;
    FetchSettings settings;
    settings.consumerKey = "key";
    settings.consumerSecret = "secret";
    FixedClock clock;
    RecordingTimeLine timeLine;
    FetchContext context{fetcher, settings, clock, &timeLine, {}};
    auto made = [](int index, std::uint32_t flags) {
        MData post;
        post.setup(index, kUnitAirDoseRate, 0, UxTimeCore{std::uint64_t{0}}, 0, kRequestText, "p", "account", nullptr,
                   "p");
        post.flags = flags;
        return post;
    };

    // A stopped post still gets its fetch time, but sends no request and does not count as failed.
    MData stopped = made(0, MData::stopped);
    stopped.updateAlone(context);
    EXPECT_NE(stopped.lastFetchTick, 0u);
    EXPECT_FALSE(stopped.hasFlag(MData::fetchFailed));

    MData grouped = made(1, 0);
    // The text is handed in already filled, as it is when posts share a page, so update must work
    // from it without asking again.
    FCString shared("another post's page");
    grouped.update(shared, context);
    EXPECT_TRUE(fetcher.urls.empty());

    MData failing = made(2, 0);
    failing.updateAlone(context);
    EXPECT_TRUE(failing.hasFlag(MData::fetchFailed));
    EXPECT_EQ(fetcher.urls.size(), 1u);

    // Post 170 is marked as failed without any request: the count stays at the one made by the
    // post before.
    MData unfetched = made(170, 0);
    unfetched.updateAlone(context);
    EXPECT_TRUE(unfetched.hasFlag(MData::fetchFailed));
    EXPECT_EQ(fetcher.urls.size(), 1u);

    MData line = made(201, 0);
    FCString text;
    EXPECT_EQ(line.fetch(text, context), 0);
    // The account is the text that setup received as the post's address; the key and the secret
    // come from the settings.
    EXPECT_EQ(timeLine.call, "account|key|secret|Kestrum");
    EXPECT_EQ(text, "line");

    // Without the secret in the settings the service is not asked.
    timeLine.call.clear();
    // The context was built before this change and still has to see it, so it must refer to the
    // settings and not hold a copy.
    settings.consumerSecret.clear();
    EXPECT_EQ(line.fetch(text, context), kNothingFetched);
    EXPECT_TRUE(timeLine.call.empty());
}

}  // namespace

#include <gtest/gtest.h>

#include "mod006/lib/net/fetcher.h"
#include "mod006/lib/net/http.h"
#include "mod006/lib/net/request_parts.h"
#include "tests/mod006/lib/net/loopback_server.h"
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
            LoopbackServer::send(connection,
                                 "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n"
                                 "only ten..");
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

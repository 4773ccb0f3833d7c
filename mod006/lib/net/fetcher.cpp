#include "mod006/lib/net/fetcher.h"

#include "mod006/lib/net/http.h"

namespace {

int methodOf(const FetchRequest& request) {
    return request.post ? UxHTTP::Post : UxHTTP::Get;
}

}  // namespace

/// False when the address cannot be split.
bool InternetFetcher::prepare(UxHTTP& http, const FetchRequest& request) const {
    if (!http.setUrl(request.url.c_str()))
        return false;
    if (request.acceptAll)
        http.acceptAll();
    http.referrer = request.referrer;
    http.formText = request.formText;
    http.stopEvent = stopEvent_;
    return true;
}

bool InternetFetcher::fetchText(const FetchRequest& request, FCString& out) {
    UxHTTP http;
    return prepare(http, request) && http.requestText(methodOf(request), &out);
}

std::unique_ptr<UxByteStream> InternetFetcher::fetchBytes(const FetchRequest& request) {
    UxHTTP http;
    return prepare(http, request) ? http.requestStream(methodOf(request)) : nullptr;
}

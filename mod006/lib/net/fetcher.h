// The one way by which the plug-in reads anything from the network, so that tests can answer in its place.
#pragma once

#include <windows.h>

#include <memory>

#include "lib/core/containers/byte_stream.h"
#include "lib/core/text/string.h"

class UxHTTP;

struct FetchRequest {
    FCString url;
    FCString referrer;  ///< empty: none; a picture's request never sends one
    FCString formText;  ///< a POST sends it as its form body
    bool post = false;
    bool acceptAll = true;
};

class Fetcher {
public:
    virtual ~Fetcher() = default;
    /// False, with whatever part of the text arrived in `out`, unless the whole answer came with a good status.
    virtual bool fetchText(const FetchRequest& request, FCString& out) = 0;
    /// Null unless the whole answer came with a good status.
    virtual std::unique_ptr<UxByteStream> fetchBytes(const FetchRequest& request) = 0;
};

/// Makes one request object a request, as the Internet functions want it.
class InternetFetcher : public Fetcher {
public:
    /// Once `stopEvent` is set, the running request fails at once, and so does every later one.
    explicit InternetFetcher(HANDLE stopEvent = nullptr) : stopEvent_(stopEvent) {}

    bool fetchText(const FetchRequest& request, FCString& out) override;
    std::unique_ptr<UxByteStream> fetchBytes(const FetchRequest& request) override;

private:
    bool prepare(UxHTTP& http, const FetchRequest& request) const;

    HANDLE stopEvent_;
};

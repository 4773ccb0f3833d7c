// One blocking HTTP or HTTPS request through the system's Internet functions, within time limits, and ended at once
// by a stop event.
#pragma once

#include <windows.h>
#include <wininet.h>

#include <array>
#include <memory>
#include <set>

#include "lib/core/containers/byte_stream.h"
#include "lib/core/containers/value_list.h"
#include "lib/core/text/string.h"

/// The parts of an address, each in a buffer of its own that the record names.
class UxURLComponents {
public:
    static constexpr int kNameCapacity = 512;
    static constexpr int kPathCapacity = 2048;

    UxURLComponents() { reset(); }
    UxURLComponents(const UxURLComponents&) = delete;
    UxURLComponents& operator=(const UxURLComponents&) = delete;
    virtual ~UxURLComponents() = default;

    /// Empties the buffers and points the record at them again.
    void reset();

    std::array<char, kNameCapacity> hostName{};
    std::array<char, kNameCapacity> scheme{};
    std::array<char, kNameCapacity> userName{};
    std::array<char, kNameCapacity> password{};
    std::array<char, kPathCapacity> urlPath{};
    std::array<char, kPathCapacity> extraInfo{};  ///< query and fragment
    URL_COMPONENTSA record{};
};

/// Set the address, then what goes with it, then run one request. A request counts only when the server's final
/// answer, after at most kRedirectLimit redirects, has a status of 200 to 299 and its whole body arrived, within
/// kResponseLimit bytes and the time limits.
class UxHTTP {
public:
    enum Method { Get = 0, Post = 1 };  ///< any other value is a GET

    /// Bits of `options`.
    static constexpr unsigned kConvertFromUtf8 = 0x1;
    /// Far above any page or picture; an answer that goes on past it is refused.
    static constexpr int kResponseLimit = 16 * 1024 * 1024;
    /// What may come before the body, the agreement on the encryption of https included: far above the head of any
    /// answer. A request whose answer goes on past it without a body fails.
    static constexpr int kHeadLimit = 64 * 1024;
    /// A site that sends the request on further than this is going round in a circle.
    static constexpr int kRedirectLimit = 5;

    /// In milliseconds. A request that goes past one fails.
    struct TimeLimits {
        DWORD connect = 10'000;  ///< to reach the server and send the request, for https with the encryption agreed
        DWORD receive = 15'000;  ///< for the answer to begin, and for each further part of it
        DWORD total = 30'000;    ///< from the first request to the end of the body, redirects included
    };

    UxHTTP() = default;
    UxHTTP(const UxHTTP&) = delete;
    UxHTTP& operator=(const UxHTTP&) = delete;
    virtual ~UxHTTP() = default;
    virtual void wait();

    /// Splits the address; whether or not that succeeds, forgets what was set for the previous request. A null
    /// address only forgets.
    bool setUrl(const char* address);
    /// The request will carry "Accept: */*".
    void acceptAll();

    /// The text goes to `out`, or to `response` when that is null; a body that broke off is kept there too.
    bool requestText(int method, FCString* out = nullptr);
    /// Sent without the referrer. Null when the request failed.
    std::unique_ptr<UxByteStream> requestStream(int method);

    UxURLComponents components;
    FCString url;  ///< as last set successfully
    FCNList<FCString> acceptTypes;
    FCString headers;
    FCString referrer;  ///< empty: none
    FCString formText;  ///< the body
    std::set<FCString> parameters;
    FCString response;
    unsigned options = 0;
    /// Called on the Internet functions' own threads, with this object as the context, while a request runs.
    INTERNET_STATUS_CALLBACK statusCallback = ignoreStatus;
    TimeLimits limits;
    /// Once set, the running request ends at once and fails, and no further one is sent; null: none.
    HANDLE stopEvent = nullptr;

private:
    class Exchange;

    static void CALLBACK ignoreStatus(HINTERNET, DWORD_PTR, DWORD, LPVOID, DWORD) {}
};

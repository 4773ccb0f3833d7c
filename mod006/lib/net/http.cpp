#include "mod006/lib/net/http.h"

#include <string>
#include <vector>

#include "lib/core/system/handle.h"
#include "lib/core/text/encoding.h"
#include "mod006/lib/net/request_parts.h"

namespace {

using UniqueInternetHandle = UniqueHandle<HINTERNET, InternetCloseHandle>;

constexpr DWORD kReadChunk = 8192;
constexpr int kTextStep = 32 * 1024;
constexpr DWORD kFirstGoodStatus = 200;
constexpr DWORD kLastGoodStatus = 299;
constexpr char kFormHeader[] = "Content-Type: application/x-www-form-urlencoded";
constexpr char kAnyType[] = "*/*";

/// A number of the answer's header, when it has one.
std::optional<DWORD> numberHeader(HINTERNET request, DWORD which) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!HttpQueryInfoA(request, which | HTTP_QUERY_FLAG_NUMBER, &value, &size, nullptr))
        return std::nullopt;
    return value;
}

}  // namespace

void UxURLComponents::reset() {
    hostName.fill(0);
    scheme.fill(0);
    userName.fill(0);
    password.fill(0);
    urlPath.fill(0);
    extraInfo.fill(0);
    record = {};
    record.dwStructSize = sizeof record;
    record.lpszScheme = scheme.data();
    record.dwSchemeLength = kNameCapacity;
    record.lpszHostName = hostName.data();
    record.dwHostNameLength = kNameCapacity;
    record.lpszUserName = userName.data();
    record.dwUserNameLength = kNameCapacity;
    record.lpszPassword = password.data();
    record.dwPasswordLength = kNameCapacity;
    record.lpszUrlPath = urlPath.data();
    record.dwUrlPathLength = kPathCapacity;
    record.lpszExtraInfo = extraInfo.data();
    record.dwExtraInfoLength = kPathCapacity;
}

/// One request from opening the Internet handle to reading the answer; the handles close with it.
class UxHTTP::Exchange {
public:
    enum class Outcome { NotSent, Refused, Complete };

    Exchange(UxHTTP& owner, int method, bool withReferrer) : owner_(owner) { outcome_ = run(method, withReferrer); }

    Outcome outcome() const { return outcome_; }
    /// The answer's body as far as it arrived; meaningful unless the request was not sent.
    const std::vector<std::uint8_t>& body() const { return body_; }

private:
    Outcome run(int method, bool withReferrer) {
        const UxURLComponents& parts = owner_.components;
        internet_.reset(InternetOpenA(nullptr, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
        if (!internet_)
            return Outcome::NotSent;
        InternetSetStatusCallbackA(internet_.get(), owner_.statusCallback);
        connection_.reset(InternetConnectA(internet_.get(), parts.hostName.data(), parts.record.nPort,
                                           parts.userName.data(), parts.password.data(), INTERNET_SERVICE_HTTP, 0, 0));
        if (!connection_)
            return Outcome::NotSent;

        const std::string object =
            requestObjectName(owner_.url, parts.hostName.data(), parts.urlPath.data(), parts.extraInfo.data());
        std::vector<const char*> accepted;
        for (FCNListIterator<FCString> next(owner_.acceptTypes); const FCString* type = next.next();)
            accepted.push_back(type->c_str());
        accepted.push_back(nullptr);
        const bool post = method == Post;
        owner_.headers = post ? kFormHeader : "";
        std::string body = requestBody(owner_.formText, owner_.parameters);
        const char* referrer = withReferrer && !owner_.referrer.empty() ? owner_.referrer.c_str() : nullptr;
        DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_NO_UI;
        if (parts.record.nScheme == INTERNET_SCHEME_HTTPS)
            flags |= INTERNET_FLAG_SECURE;
        request_.reset(HttpOpenRequestA(connection_.get(), post ? "POST" : "GET", object.c_str(), nullptr, referrer,
                                        accepted.data(), flags, reinterpret_cast<DWORD_PTR>(&owner_)));
        if (!request_)
            return Outcome::NotSent;
        if (!HttpSendRequestA(request_.get(), owner_.headers.c_str(), static_cast<DWORD>(owner_.headers.size()),
                              body.empty() ? nullptr : body.data(), static_cast<DWORD>(body.size())))
            return Outcome::NotSent;
        // An error page is no answer; neither is a body that is endless or ends before its stated length.
        const std::optional<DWORD> status = numberHeader(request_.get(), HTTP_QUERY_STATUS_CODE);
        if (!status || *status < kFirstGoodStatus || *status > kLastGoodStatus)
            return Outcome::Refused;
        if (!readBody())
            return Outcome::Refused;
        const std::optional<DWORD> length = numberHeader(request_.get(), HTTP_QUERY_CONTENT_LENGTH);
        return !length || *length == body_.size() ? Outcome::Complete : Outcome::Refused;
    }

    /// True at the end of the data.
    bool readBody() {
        std::array<std::uint8_t, kReadChunk> chunk;
        for (DWORD read = 0;;) {
            if (!InternetReadFile(request_.get(), chunk.data(), kReadChunk, &read))
                return false;
            if (read == 0)
                return true;
            Sleep(0);
            if (body_.size() + read > static_cast<std::size_t>(kResponseLimit))
                return false;
            body_.insert(body_.end(), chunk.data(), chunk.data() + read);
        }
    }

    UxHTTP& owner_;
    // Declared in the order of opening, so that they close the other way round.
    UniqueInternetHandle internet_;
    UniqueInternetHandle connection_;
    UniqueInternetHandle request_;
    std::vector<std::uint8_t> body_;
    Outcome outcome_ = Outcome::NotSent;
};

void UxHTTP::wait() {
    Sleep(500);
}

bool UxHTTP::setUrl(const char* address) {
    bool split = false;
    if (address) {
        components.reset();
        split = InternetCrackUrlA(address, 0, 0, &components.record);
        if (split)
            url = address;
    }
    acceptTypes.clear();
    headers.clear();
    formText.clear();
    parameters.clear();
    response.clear();
    return split;
}

void UxHTTP::acceptAll() {
    acceptTypes.add(kAnyType);
}

bool UxHTTP::requestText(int method, FCString* out) {
    const Exchange exchange(*this, method, true);
    if (exchange.outcome() == Exchange::Outcome::NotSent)
        return false;
    FCString& target = out ? *out : response;
    const auto& body = exchange.body();
    const std::string_view bytes(reinterpret_cast<const char*>(body.data()), body.size());
    if (bytes.empty()) {
        target.clear();
    } else if (options & kConvertFromUtf8) {
        target = utf8ToAnsi(bytes.data(), static_cast<int>(bytes.size()));
    } else {
        target.create(kTextStep, {});
        target.append(bytes);
    }
    return exchange.outcome() == Exchange::Outcome::Complete;
}

std::unique_ptr<UxByteStream> UxHTTP::requestStream(int method) {
    const Exchange exchange(*this, method, false);
    if (exchange.outcome() != Exchange::Outcome::Complete)
        return nullptr;
    auto stream = std::make_unique<UxByteStream>();
    stream->append(exchange.body().data(), static_cast<int>(exchange.body().size()));
    return stream;
}

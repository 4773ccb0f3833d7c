#include "mod006/lib/net/http.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "lib/core/system/event.h"
#include "lib/core/system/handle.h"
#include "lib/core/system/lock.h"
#include "lib/core/text/encoding.h"
#include "mod006/lib/net/connection_watch.h"
#include "mod006/lib/net/request_parts.h"

namespace {

using UniqueInternetHandle = UniqueHandle<HINTERNET, InternetCloseHandle>;

constexpr DWORD kReadChunk = 8192;
constexpr int kTextStep = 32 * 1024;
constexpr DWORD kFirstGoodStatus = 200;
constexpr DWORD kLastGoodStatus = 299;
constexpr DWORD kSeeOther = 303;
constexpr DWORD kTemporaryRedirect = 307;
constexpr DWORD kRedirectStatuses[] = {301, 302, kSeeOther, kTemporaryRedirect, 308};
constexpr char kFormHeader[] = "Content-Type: application/x-www-form-urlencoded";
constexpr char kAnyType[] = "*/*";
constexpr char kCloseConnection[] = "Connection: close";
constexpr DWORD kNulTerminated = static_cast<DWORD>(-1);

/// A number of the answer's header, when it has one.
std::optional<DWORD> numberHeader(HINTERNET request, DWORD which) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!HttpQueryInfoA(request, which | HTTP_QUERY_FLAG_NUMBER, &value, &size, nullptr))
        return std::nullopt;
    return value;
}

/// A text of the answer's header; empty when it has none.
std::string textHeader(HINTERNET request, DWORD which) {
    std::string value(kReadChunk, '\0');
    for (;;) {
        DWORD size = static_cast<DWORD>(value.size());
        if (HttpQueryInfoA(request, which, value.data(), &size, nullptr)) {
            value.resize(size);
            return value;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
        value.resize(size + 1);
    }
}

bool isRedirect(DWORD status) {
    return std::ranges::find(kRedirectStatuses, status) != std::end(kRedirectStatuses);
}

/// The time left of a request's total limit.
class Deadline {
public:
    explicit Deadline(DWORD limit) : start_(GetTickCount()), limit_(limit) {}
    DWORD left() const {
        const DWORD spent = GetTickCount() - start_;
        return spent >= limit_ ? 0 : limit_ - spent;
    }

private:
    DWORD start_;
    DWORD limit_;
};

/// Notes of the Internet functions come here, whatever the request, so the plug-in that holds this code stays
/// loaded until the process ends: an operation that a stop left running reports to it later.
void keepNotesLoaded(INTERNET_STATUS_CALLBACK notes) {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCSTR>(notes), &module);
}

/// What one request shares with the threads of the Internet functions, which carry out its operations and report
/// their end. Each handle opened with it holds it until the handle reports its closing. A request that a stop or a
/// time limit ends leaves its operation running, until that fails on its own time limit, so what the operation
/// reads and writes is kept here, and the request's owner hears nothing more once it has left.
class Transfer {
public:
    Transfer(UxHTTP& owner, ConnectionGate::Transport transport)
        : gate(std::make_shared<ConnectionGate>(UxHTTP::kHeadLimit, transport)),
          owner_(&owner),
          forward_(owner.statusCallback) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// The context of a handle that holds it.
    DWORD_PTR context() { return reinterpret_cast<DWORD_PTR>(this); }
    void hold() { ++holders_; }

    /// Closing a request whose answer was not read to its end may still wait on its connection, so the handles are
    /// closed on a thread of the system's pool instead; at once when there is none.
    void closeLater(UniqueInternetHandle internet, UniqueInternetHandle connection, UniqueInternetHandle request) {
        internet_ = std::move(internet);
        connection_ = std::move(connection);
        request_ = std::move(request);
        hold();
        if (!QueueUserWorkItem(closeHandles, this, WT_EXECUTELONGFUNCTION))
            closeHandles(this);
    }
    /// The owner no longer listens, and lets go of its hold.
    void leave() {
        {
            const FCAutoLock guard(lock_);
            owner_ = nullptr;
        }
        release();
    }

    static void CALLBACK notify(HINTERNET handle, DWORD_PTR context, DWORD status, LPVOID information, DWORD length) {
        // The session handle has no context, and nothing to say that matters.
        Transfer* transfer = reinterpret_cast<Transfer*>(context);
        if (!transfer)
            return;
        transfer->forward(handle, status, information, length);
        switch (status) {
            // The thread that says so goes on to connect, or to send on a connection kept from before.
            case INTERNET_STATUS_CONNECTING_TO_SERVER:
            case INTERNET_STATUS_SENDING_REQUEST: connection_watch::expect(transfer->gate); break;
            case INTERNET_STATUS_REQUEST_SENT:
                connection_watch::expect(nullptr);
                transfer->sent.set();
                break;
            case INTERNET_STATUS_REQUEST_COMPLETE:
                connection_watch::expect(nullptr);
                transfer->result = *static_cast<const INTERNET_ASYNC_RESULT*>(information);
                transfer->completed.set();
                break;
            case INTERNET_STATUS_HANDLE_CLOSING: transfer->release(); break;
            default: break;
        }
    }

    FCEvent completed{false, false};
    /// The request has gone out: the server has been reached, and for https the encryption agreed.
    FCEvent sent{true, false};
    const std::shared_ptr<ConnectionGate> gate;
    INTERNET_ASYNC_RESULT result{};
    std::string headers;
    std::string body;
    DWORD available = 0;
    DWORD read = 0;
    std::array<std::uint8_t, kReadChunk> chunk{};

private:
    ~Transfer() = default;

    static DWORD WINAPI closeHandles(void* context) {
        Transfer* transfer = static_cast<Transfer*>(context);
        transfer->request_.reset();
        transfer->connection_.reset();
        transfer->internet_.reset();
        transfer->release();
        return 0;
    }

    // The holders are the owner and the handles, which let go on the Internet functions' threads: the last one ends
    // it.
    void release() {
        if (--holders_ == 0)
            delete this;
    }

    void forward(HINTERNET handle, DWORD status, LPVOID information, DWORD length) {
        const FCAutoLock guard(lock_);
        if (owner_)
            forward_(handle, reinterpret_cast<DWORD_PTR>(owner_), status, information, length);
    }

    FCCriticalSection lock_;
    UxHTTP* owner_;
    INTERNET_STATUS_CALLBACK forward_;
    std::atomic<int> holders_{1};
    // Declared in the order of opening, so that they close the other way round.
    UniqueInternetHandle internet_;
    UniqueInternetHandle connection_;
    UniqueInternetHandle request_;
};

/// Where one request goes and what it sends.
struct Destination {
    const UxURLComponents* parts;
    std::string url;
    bool post;
    std::string body;
};

/// One request to one address, from opening the Internet handle to reading the answer; the handles close with it.
/// Every operation that does not end at once is waited for, up to its time limit or the stop. The request runs once
/// the object stands, so that its handles and what it shares are let go also when running it throws.
class Hop {
public:
    enum class Outcome { NotSent, Refused, Redirected, Complete };

    Hop(UxHTTP& owner, const Deadline& deadline, ConnectionGate::Transport transport)
        : owner_(owner), deadline_(deadline), transfer_(new Transfer(owner, transport)) {}
    Hop(const Hop&) = delete;
    Hop& operator=(const Hop&) = delete;
    /// Every way that a request ends comes here: unless its answer was read to the end, its connection is dropped,
    /// and nothing more is read from it.
    ~Hop() {
        if (readToEnd_) {
            request_.reset();
            connection_.reset();
            internet_.reset();
        } else {
            transfer_->gate->close();
            transfer_->closeLater(std::move(internet_), std::move(connection_), std::move(request_));
        }
        transfer_->leave();
    }

    Outcome run(const Destination& destination, bool withReferrer) {
        if (stopped() || !open(destination, withReferrer) || !send(destination))
            return Outcome::NotSent;
        // An error page is no answer; neither is a body that is endless or ends before its stated length.
        status_ = numberHeader(request_.get(), HTTP_QUERY_STATUS_CODE).value_or(0);
        if (isRedirect(status_)) {
            location_ = textHeader(request_.get(), HTTP_QUERY_LOCATION);
            if (!location_.empty())
                return Outcome::Redirected;
        }
        if (status_ < kFirstGoodStatus || status_ > kLastGoodStatus)
            return Outcome::Refused;
        readToEnd_ = readBody();
        if (!readToEnd_)
            return Outcome::Refused;
        const std::optional<DWORD> length = numberHeader(request_.get(), HTTP_QUERY_CONTENT_LENGTH);
        return !length || *length == body_.size() ? Outcome::Complete : Outcome::Refused;
    }

    DWORD status() const { return status_; }
    /// The address that a redirect names, as written.
    const std::string& location() const { return location_; }
    /// The answer's body as far as it arrived; meaningful unless the request was not sent.
    std::vector<std::uint8_t>& body() { return body_; }

private:
    bool open(const Destination& destination, bool withReferrer) {
        const UxURLComponents& parts = *destination.parts;
        keepNotesLoaded(Transfer::notify);
        const bool watched = connection_watch::install();
        internet_.reset(InternetOpenA(nullptr, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, INTERNET_FLAG_ASYNC));
        if (!internet_)
            return false;
        setLimits(internet_.get());
        InternetSetStatusCallbackA(internet_.get(), Transfer::notify);
        connection_.reset(InternetConnectA(internet_.get(), parts.hostName.data(), parts.record.nPort,
                                           parts.userName.data(), parts.password.data(), INTERNET_SERVICE_HTTP, 0,
                                           transfer_->context()));
        if (!connection_)
            return false;
        transfer_->hold();

        const std::string object =
            requestObjectName(destination.url, parts.hostName.data(), parts.urlPath.data(), parts.extraInfo.data());
        std::vector<const char*> accepted;
        for (FCNListIterator<FCString> next(owner_.acceptTypes); const FCString* type = next.next();)
            accepted.push_back(type->c_str());
        accepted.push_back(nullptr);
        const char* referrer = withReferrer && !owner_.referrer.empty() ? owner_.referrer.c_str() : nullptr;
        // Redirects are followed here, so that a site that goes round in a circle is left.
        // Nothing of the answer is kept outside the game: no cached page and no cookie.
        DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_AUTO_REDIRECT |
                      INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES;
        // A connection that nothing watches would be kept whatever became of its request.
        if (watched)
            flags |= INTERNET_FLAG_KEEP_CONNECTION;
        if (parts.record.nScheme == INTERNET_SCHEME_HTTPS)
            flags |= INTERNET_FLAG_SECURE;
        request_.reset(HttpOpenRequestA(connection_.get(), destination.post ? "POST" : "GET", object.c_str(), nullptr,
                                        referrer, accepted.data(), flags, transfer_->context()));
        if (!request_)
            return false;
        transfer_->hold();
        // Without the watch, the server is asked to end the connection with its answer, as the watch would.
        if (!watched)
            HttpAddRequestHeadersA(request_.get(), kCloseConnection, kNulTerminated,
                                   HTTP_ADDREQ_FLAG_ADD | HTTP_ADDREQ_FLAG_REPLACE);
        // Not every handle takes them from the one that it was opened on.
        setLimits(request_.get());
        return true;
    }

    void setLimits(HINTERNET handle) const {
        for (auto [option, limit] : {std::pair{INTERNET_OPTION_CONNECT_TIMEOUT, owner_.limits.connect},
                                     std::pair{INTERNET_OPTION_RECEIVE_TIMEOUT, owner_.limits.receive}})
            InternetSetOptionA(handle, option, &limit, sizeof limit);
    }

    bool send(const Destination& destination) {
        owner_.headers = destination.post ? kFormHeader : "";
        transfer_->headers = owner_.headers.view();
        transfer_->body = destination.body;
        const std::string& body = transfer_->body;
        transfer_->completed.reset();
        const bool answered =
            HttpSendRequestA(request_.get(), transfer_->headers.c_str(), static_cast<DWORD>(transfer_->headers.size()),
                             body.empty() ? nullptr : transfer_->body.data(), static_cast<DWORD>(body.size())) ||
            (GetLastError() == ERROR_IO_PENDING && awaitAnswer());
        if (answered)
            transfer_->gate->headRead();
        return answered;
    }

    /// The request has to go out within the connect limit, and the head of the answer to come within the receive
    /// limit after that.
    bool awaitAnswer() const {
        std::vector<HANDLE> events = {transfer_->completed.handle(), transfer_->sent.handle()};
        if (owner_.stopEvent)
            events.push_back(owner_.stopEvent);
        switch (WaitForMultipleObjects(static_cast<DWORD>(events.size()), events.data(), FALSE,
                                       std::min(owner_.limits.connect, deadline_.left()))) {
            case WAIT_OBJECT_0: return transfer_->result.dwResult;
            case WAIT_OBJECT_0 + 1: return awaitCompletion(owner_.limits.receive);
            default: return false;
        }
    }

    /// True at the end of the data. Each read takes no more than has come, so that no read waits beyond the
    /// receive limit.
    bool readBody() {
        for (;;) {
            if (stopped() || deadline_.left() == 0)
                return false;
            transfer_->completed.reset();
            if (!InternetQueryDataAvailable(request_.get(), &transfer_->available, 0, 0)) {
                if (GetLastError() != ERROR_IO_PENDING || !awaitCompletion(owner_.limits.receive))
                    return false;
                continue;  // asked again, it answers from what has come
            }
            if (transfer_->available == 0)
                return true;
            transfer_->read = 0;
            transfer_->completed.reset();
            if (!InternetReadFile(request_.get(), transfer_->chunk.data(), std::min(transfer_->available, kReadChunk),
                                  &transfer_->read) &&
                (GetLastError() != ERROR_IO_PENDING || !awaitCompletion(owner_.limits.receive)))
                return false;
            const DWORD read = transfer_->read;
            if (read == 0)
                return true;
            Sleep(0);
            if (body_.size() + read > static_cast<std::size_t>(UxHTTP::kResponseLimit))
                return false;
            body_.insert(body_.end(), transfer_->chunk.data(), transfer_->chunk.data() + read);
        }
    }

    /// False unless the running operation ended well within the stage's limit and the total one, before a stop.
    bool awaitCompletion(DWORD stageLimit) const {
        const HANDLE events[] = {transfer_->completed.handle(), owner_.stopEvent};
        const DWORD count = owner_.stopEvent ? 2 : 1;
        const DWORD limit = std::min(stageLimit, deadline_.left());
        return WaitForMultipleObjects(count, events, FALSE, limit) == WAIT_OBJECT_0 && transfer_->result.dwResult;
    }

    bool stopped() const { return owner_.stopEvent && WaitForSingleObject(owner_.stopEvent, 0) == WAIT_OBJECT_0; }

    UxHTTP& owner_;
    const Deadline& deadline_;
    Transfer* transfer_;
    // Declared in the order of opening; the destructor closes them the other way round.
    UniqueInternetHandle internet_;
    UniqueInternetHandle connection_;
    UniqueInternetHandle request_;
    std::vector<std::uint8_t> body_;
    bool readToEnd_ = false;
    DWORD status_ = 0;
    std::string location_;
};

/// The address that a redirect names, made whole against the one that it came from; none when it cannot be made
/// whole. Given an address longer than they take, the Internet functions may cut it short to another, and say so only
/// in the last error. A query alone keeps the whole path that it came from, as browsers take it; under Wine the
/// Internet functions would put it after the path's folder instead.
std::optional<std::string> combinedAddress(const std::string& from, const std::string& location) {
    std::string address(INTERNET_MAX_URL_LENGTH, '\0');
    DWORD size = static_cast<DWORD>(address.size());
    const std::string reference =
        location.starts_with('?') ? from.substr(0, from.find_first_of("?#")) + location : location;
    SetLastError(ERROR_SUCCESS);
    if (reference.size() >= address.size() ||
        !InternetCombineUrlA(from.c_str(), reference.c_str(), address.data(), &size, ICU_NO_ENCODE) ||
        GetLastError() == ERROR_INSUFFICIENT_BUFFER || size >= address.size())
        return std::nullopt;
    address.resize(size);
    return address;
}

/// Takes the next address from a redirect: false when it cannot be followed. A form sent on by 301, 302 or 303 is
/// asked for with a GET, as browsers do; 307 and 308 send it again.
bool follow(const Hop& hop, Destination& destination, UxURLComponents& parts) {
    std::optional<std::string> combined = combinedAddress(destination.url, hop.location());
    if (!combined)
        return false;
    std::string& address = *combined;
    parts.reset();
    if (!InternetCrackUrlA(address.c_str(), 0, 0, &parts.record) ||
        (parts.record.nScheme != INTERNET_SCHEME_HTTP && parts.record.nScheme != INTERNET_SCHEME_HTTPS))
        return false;
    destination.parts = &parts;
    destination.url = std::move(address);
    if (destination.post && hop.status() < kTemporaryRedirect) {
        destination.post = false;
        destination.body.clear();
    }
    return true;
}

ConnectionGate::Transport transportOf(const UxURLComponents& parts) {
    return parts.record.nScheme == INTERNET_SCHEME_HTTPS ? ConnectionGate::Transport::Encrypted
                                                         : ConnectionGate::Transport::Plain;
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

/// One request with the redirects that it meets, all within the total time limit.
class UxHTTP::Exchange {
public:
    enum class Outcome { NotSent, Refused, Complete };

    Exchange(UxHTTP& owner, int method, bool withReferrer) {
        const Deadline deadline(owner.limits.total);
        Destination destination{&owner.components, std::string(owner.url.view()), method == Post,
                                requestBody(owner.formText, owner.parameters)};
        UxURLComponents redirected;
        for (int redirects = 0;; ++redirects) {
            Hop hop(owner, deadline, transportOf(*destination.parts));
            switch (hop.run(destination, withReferrer)) {
                case Hop::Outcome::NotSent: outcome_ = Outcome::NotSent; return;
                case Hop::Outcome::Refused: outcome_ = Outcome::Refused; break;
                case Hop::Outcome::Complete: outcome_ = Outcome::Complete; break;
                case Hop::Outcome::Redirected:
                    if (redirects < kRedirectLimit && follow(hop, destination, redirected))
                        continue;
                    outcome_ = Outcome::Refused;
                    return;
            }
            body_ = std::move(hop.body());
            return;
        }
    }

    Outcome outcome() const { return outcome_; }
    /// The answer's body as far as it arrived; meaningful unless the request was not sent.
    const std::vector<std::uint8_t>& body() const { return body_; }

private:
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

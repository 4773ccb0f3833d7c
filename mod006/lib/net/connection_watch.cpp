#include "mod006/lib/net/connection_watch.h"

#include <winsock2.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace {

using Connect = int(WSAAPI*)(SOCKET, const sockaddr*, int);
using Send = int(WSAAPI*)(SOCKET, const char*, int, int);
using Receive = int(WSAAPI*)(SOCKET, char*, int, int);
using Select = int(WSAAPI*)(int, fd_set*, fd_set*, fd_set*, const timeval*);
using Close = int(WSAAPI*)(SOCKET);
using IoControl = int(WSAAPI*)(SOCKET, long, u_long*);

/// The socket functions themselves, set before any call can come through the watch.
struct Originals {
    Connect connect = nullptr;
    Send send = nullptr;
    Receive receive = nullptr;
    Select select = nullptr;
    Close close = nullptr;
    IoControl ioControl = nullptr;
} originals;

/// A wait for a connection is cut into slices of this length, so that it ends this soon after its request.
constexpr ULONGLONG kSliceMilliseconds = 50;
constexpr long kMicrosecondsAMillisecond = 1000;
constexpr ULONGLONG kMillisecondsASecond = 1000;
/// The position in a head of the first digit of its status, after "HTTP/1.1 ".
constexpr std::size_t kStatusClassAt = 9;

constexpr char kCannotWatch[] =
    "mod006: 通信の見張りを組み込めませんでした。別のプラグインの見張りか、ほかのプログラムが先に組み込んでいます。"
    "応答の頭は制限されず、終わった要求の接続は残るので、サーバーに接続を閉じるよう求めます。\n";

/// Which request each watched socket belongs to, which request a thread is working for, and which sockets do not
/// block.
class Registry {
public:
    void expect(std::shared_ptr<ConnectionGate> gate) {
        const std::lock_guard guard(mutex_);
        if (gate)
            expected_[GetCurrentThreadId()] = std::move(gate);
        else
            expected_.erase(GetCurrentThreadId());
    }

    /// A socket connected or sent on belongs to the request that this thread works for, if any; a socket that the
    /// functions keep open goes on to the request that sends on it next.
    void claim(SOCKET socket) {
        const std::lock_guard guard(mutex_);
        if (const auto expected = expected_.find(GetCurrentThreadId()); expected != expected_.end())
            gates_[socket] = expected->second;
    }

    std::shared_ptr<ConnectionGate> find(SOCKET socket) const {
        const std::lock_guard guard(mutex_);
        const auto found = gates_.find(socket);
        return found == gates_.end() ? nullptr : found->second;
    }

    void setBlocking(SOCKET socket, bool blocking) {
        const std::lock_guard guard(mutex_);
        if (blocking)
            nonBlocking_.erase(socket);
        else
            nonBlocking_.insert(socket);
    }
    /// As a socket is made.
    bool blocking(SOCKET socket) const {
        const std::lock_guard guard(mutex_);
        return !nonBlocking_.contains(socket);
    }

    /// Before the socket is closed, so that no later socket of the same number is taken for it.
    void forget(SOCKET socket) {
        const std::lock_guard guard(mutex_);
        gates_.erase(socket);
        nonBlocking_.erase(socket);
    }

    /// A socket that is shut returns from every wait on it; the functions close it themselves. One that is still
    /// connecting cannot be shut: its wait sees the gate closed at its next slice.
    void shut(const ConnectionGate& gate) {
        const std::lock_guard guard(mutex_);
        for (const auto& [socket, owner] : gates_) {
            if (owner.get() == &gate)
                shutdown(socket, SD_BOTH);
        }
    }

private:
    mutable std::mutex mutex_;
    std::map<SOCKET, std::shared_ptr<ConnectionGate>> gates_;
    std::map<DWORD, std::shared_ptr<ConnectionGate>> expected_;
    std::set<SOCKET> nonBlocking_;
};

Registry& registry() {
    // Never destroyed: the functions' threads may still call through the watch as the process ends.
    static Registry* const instance = new Registry;
    return *instance;
}

int aborted() {
    WSASetLastError(WSAECONNABORTED);
    return SOCKET_ERROR;
}

bool isClosed(SOCKET socket) {
    const std::shared_ptr<ConnectionGate> gate = registry().find(socket);
    return gate && gate->closed();
}

/// Whether a socket of the sets belongs to a request that has ended.
bool anyClosed(const std::array<fd_set, 3>& sets) {
    for (const fd_set& set : sets) {
        for (u_int index = 0; index < set.fd_count; ++index) {
            if (isClosed(set.fd_array[index]))
                return true;
        }
    }
    return false;
}

/// Waits as asked, but in slices, and leaves as soon as a request of one of the sockets has ended. The sets asked for
/// are kept apart, since each slice empties those that it was given.
int WSAAPI watchedSelect(int count, fd_set* reading, fd_set* writing, fd_set* failing, const timeval* timeout) {
    const std::array<fd_set*, 3> sets{reading, writing, failing};
    std::array<fd_set, 3> asked{};
    for (std::size_t which = 0; which < sets.size(); ++which) {
        if (sets[which])
            asked[which] = *sets[which];
    }
    // By the clock, not by the slices, which may each take longer than asked.
    std::optional<ULONGLONG> end;
    if (timeout)
        end = GetTickCount64() + timeout->tv_sec * kMillisecondsASecond +
              (timeout->tv_usec + kMicrosecondsAMillisecond - 1) / kMicrosecondsAMillisecond;
    for (;;) {
        if (anyClosed(asked))
            return aborted();
        const ULONGLONG now = GetTickCount64();
        const ULONGLONG slice = !end ? kSliceMilliseconds : *end > now ? std::min(*end - now, kSliceMilliseconds) : 0;
        const timeval wait{0, static_cast<long>(slice) * kMicrosecondsAMillisecond};
        for (std::size_t which = 0; which < sets.size(); ++which) {
            if (sets[which])
                *sets[which] = asked[which];
        }
        const int result = originals.select(count, reading, writing, failing, &wait);
        if (result != 0 || (end && GetTickCount64() >= *end))
            return result;
    }
}

/// Waits for a connect begun without blocking to end, or for its request to.
int awaitConnected(SOCKET socket) {
    fd_set writing, failing;
    FD_ZERO(&writing);
    FD_SET(socket, &writing);
    FD_ZERO(&failing);
    FD_SET(socket, &failing);
    if (watchedSelect(0, nullptr, &writing, &failing, nullptr) == SOCKET_ERROR)
        return SOCKET_ERROR;
    // The connect's own outcome; a socket whose outcome cannot be read is taken as not connected.
    int error = 0;
    int size = sizeof error;
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0)
        return SOCKET_ERROR;
    if (error != 0) {
        WSASetLastError(error);
        return SOCKET_ERROR;
    }
    return 0;
}

/// A connect that would block until the system gives up, long after its request, is made without blocking and waited
/// for in slices instead. The socket blocks again afterwards, as its caller expects.
int connectWatched(SOCKET socket, const sockaddr* address, int length) {
    u_long nonBlocking = 1;
    if (originals.ioControl(socket, FIONBIO, &nonBlocking) != 0)
        return originals.connect(socket, address, length);
    int result = originals.connect(socket, address, length);
    if (result == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK)
        result = awaitConnected(socket);
    const int error = WSAGetLastError();
    u_long blocking = 0;
    originals.ioControl(socket, FIONBIO, &blocking);
    WSASetLastError(error);
    return result;
}

int WSAAPI watchedConnect(SOCKET socket, const sockaddr* address, int length) {
    registry().claim(socket);
    if (!registry().find(socket) || !registry().blocking(socket))
        return originals.connect(socket, address, length);
    return connectWatched(socket, address, length);
}

int WSAAPI watchedSend(SOCKET socket, const char* data, int length, int flags) {
    registry().claim(socket);
    return isClosed(socket) ? aborted() : originals.send(socket, data, length, flags);
}

int WSAAPI watchedReceive(SOCKET socket, char* buffer, int length, int flags) {
    const std::shared_ptr<ConnectionGate> gate = registry().find(socket);
    if (gate && gate->closed())
        return aborted();
    const int received = originals.receive(socket, buffer, length, flags);
    // What is only looked at now comes again.
    if (gate && received > 0 && !(flags & MSG_PEEK) && !gate->admit({buffer, static_cast<std::size_t>(received)}))
        return aborted();
    return received;
}

int WSAAPI watchedIoControl(SOCKET socket, long command, u_long* argument) {
    const int result = originals.ioControl(socket, command, argument);
    if (result == 0 && command == static_cast<long>(FIONBIO))
        registry().setBlocking(socket, *argument == 0);
    return result;
}

int WSAAPI watchedClose(SOCKET socket) {
    registry().forget(socket);
    return originals.close(socket);
}

/// One import of the socket functions that the watch takes the place of.
struct Replacement {
    const char* name;
    void** original;
    void* watched;
};

/// The module's slots for the imports of `from`, each with the function that it calls.
std::vector<ULONG_PTR*> importSlots(HMODULE module, const char* from) {
    auto* const base = reinterpret_cast<BYTE*>(module);
    const auto& dos = *reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos.e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<ULONG_PTR*> slots;
    if (!imports.VirtualAddress)
        return slots;
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); library->Name;
         ++library) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + library->Name), from) != 0)
            continue;
        for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk); thunk->u1.Function; ++thunk)
            slots.push_back(reinterpret_cast<ULONG_PTR*>(&thunk->u1.Function));
    }
    return slots;
}

bool replaceImports(HMODULE module, HMODULE sockets, std::span<const Replacement> replacements) {
    const std::vector<ULONG_PTR*> slots = importSlots(module, "ws2_32.dll");
    std::vector<std::pair<ULONG_PTR*, void*>> writes;
    for (const Replacement& replacement : replacements) {
        void* const original = reinterpret_cast<void*>(GetProcAddress(sockets, replacement.name));
        const auto slot = std::ranges::find(slots, reinterpret_cast<ULONG_PTR>(original),
                                            [](const ULONG_PTR* slot) { return *slot; });
        // All or none: a socket that one function would watch and another not would be half kept.
        if (!original || slot == slots.end())
            return false;
        *replacement.original = original;
        writes.emplace_back(*slot, replacement.watched);
    }
    for (const auto& [slot, watched] : writes) {
        DWORD protection = 0;
        if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection))
            return false;
        *slot = reinterpret_cast<ULONG_PTR>(watched);
        VirtualProtect(slot, sizeof *slot, protection, &protection);
    }
    return true;
}

bool watchSockets() {
    const HMODULE internet = GetModuleHandleA("wininet.dll");
    const bool watched = internet && connection_watch::watchImportsOf(internet);
    if (!watched)
        OutputDebugStringA(kCannotWatch);
    return watched;
}

}  // namespace

std::size_t ConnectionGate::HeadEnd::scan(std::span<const char> bytes) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char byte = bytes[at];
        if (offset_++ == kStatusClassAt)
            interim_ = byte == '1';
        if (byte == '\r')
            continue;
        if (byte != '\n') {
            ++lineLength_;
            continue;
        }
        if (lineLength_ == 0 && !interim_) {
            found_ = true;
            return at + 1;
        }
        if (lineLength_ == 0)
            offset_ = 0;  // the next head begins
        lineLength_ = 0;
    }
    return bytes.size();
}

bool ConnectionGate::admit(std::span<const char> received) {
    if (!inHead_)
        return !closed_;
    const std::size_t inTheHead = transport_ == Transport::Plain ? headEnd_.scan(received) : received.size();
    if ((headLeft_ -= static_cast<std::ptrdiff_t>(inTheHead)) < 0)
        close();
    else if (headEnd_.found())
        headRead();
    return !closed_;
}

void ConnectionGate::close() {
    if (!closed_.exchange(true))
        registry().shut(*this);
}

namespace connection_watch {

bool install() {
    static const bool installed = watchSockets();
    return installed;
}

bool watchImportsOf(HMODULE module) {
    const HMODULE sockets = LoadLibraryA("ws2_32.dll");
    if (!sockets)
        return false;
    const Replacement replacements[] = {
        {"connect", reinterpret_cast<void**>(&originals.connect), reinterpret_cast<void*>(watchedConnect)},
        {"send", reinterpret_cast<void**>(&originals.send), reinterpret_cast<void*>(watchedSend)},
        {"recv", reinterpret_cast<void**>(&originals.receive), reinterpret_cast<void*>(watchedReceive)},
        {"select", reinterpret_cast<void**>(&originals.select), reinterpret_cast<void*>(watchedSelect)},
        {"closesocket", reinterpret_cast<void**>(&originals.close), reinterpret_cast<void*>(watchedClose)},
        {"ioctlsocket", reinterpret_cast<void**>(&originals.ioControl), reinterpret_cast<void*>(watchedIoControl)},
    };
    return replaceImports(module, sockets, replacements);
}

void expect(std::shared_ptr<ConnectionGate> gate) {
    registry().expect(std::move(gate));
}

}  // namespace connection_watch

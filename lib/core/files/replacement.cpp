#include "lib/core/files/replacement.h"

#include <optional>
#include <string>
#include <vector>

#include "lib/core/system/handle.h"
#include "lib/core/system/services.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr char kNameEnd[] = ".tmp";
constexpr int kHashDigits = 8;

// Virus scanners and indexers hold a new file for a moment.
constexpr int kRenameAttempts = 4;
constexpr DWORD kRenamePause = 25;

bool isInUse(const FCPathName& path) {
    const UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    return !file && GetLastError() == ERROR_SHARING_VIOLATION;
}

/// Folds the name as the file system compares names, so that the prefix stays short however long the name is.
std::uint32_t nameHash(const FCPathName& target) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : sjis::toLower(target.getFileName()))
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return hash;
}

FCString folderOf(const FCPathName& target) {
    FCString folder;
    target.getFolder(folder, FCPathName::kKeepSeparator | FCPathName::kEitherSeparator);
    return folder;
}

/// What the names for this target begin with.
FCString namePrefix(const FCPathName& target) {
    return FCString::format(".%0*x-", kHashDigits, nameHash(target));
}

/// The number that the text is in lower-case hexadecimal, of at most `mostDigits` digits.
std::optional<std::uint64_t> hexNumber(std::string_view text, std::size_t mostDigits = 8) {
    if (text.empty() || text.size() > mostDigits || text.find_first_not_of("0123456789abcdef") != text.npos)
        return std::nullopt;
    return std::stoull(std::string(text), nullptr, 16);
}

std::uint64_t startOf(HANDLE process) {
    FILETIME created{}, ended{}, kernel{}, user{};
    if (!GetProcessTimes(process, &created, &ended, &kernel, &user))
        return 0;
    return std::uint64_t{created.dwHighDateTime} << 32 | created.dwLowDateTime;
}

/// Who made a temporary: its process, and when that process began. Names of older builds tell the id alone.
struct NameOwner {
    DWORD process = 0;
    std::optional<std::uint64_t> started;
};

/// The owner that `nextNameBeside` wrote into the name: ".hash-process-start-serial.tmp", or
/// ".hash-process-serial.tmp" as older builds named them. Nothing for a name of any other form, which is not ours to
/// delete.
std::optional<NameOwner> ownerOf(std::string_view name) {
    constexpr std::string_view kEnd = kNameEnd;
    constexpr std::size_t kStartDigits = 16;
    if (!name.starts_with('.') || !name.ends_with(kEnd))
        return std::nullopt;
    std::string_view rest = name.substr(1, name.size() - 1 - kEnd.size());
    std::vector<std::string_view> parts;
    for (std::size_t dash; (dash = rest.find('-')) != rest.npos; rest.remove_prefix(dash + 1))
        parts.push_back(rest.substr(0, dash));
    parts.push_back(rest);
    if ((parts.size() != 3 && parts.size() != 4) || parts[0].size() != kHashDigits || !hexNumber(parts[0]) ||
        !hexNumber(parts.back()))
        return std::nullopt;
    const std::optional<std::uint64_t> process = hexNumber(parts[1]);
    if (!process)
        return std::nullopt;
    NameOwner owner{.process = static_cast<DWORD>(*process)};
    if (parts.size() == 4 && !(owner.started = hexNumber(parts[2], kStartDigits)))
        return std::nullopt;
    return owner;
}

/// A process that is not known to have ended may be saving; a process that we may not look at counts as running.
bool hasEnded(DWORD process) {
    const UniqueKernelHandle handle(OpenProcess(SYNCHRONIZE, FALSE, process));
    if (!handle)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    return WaitForSingleObject(handle.get(), 0) == WAIT_OBJECT_0;
}

/// Whether the temporary's maker is gone. The system gives an ended process's id to the next one, often at once, so
/// a name that tells its maker's start is judged by both; an older build's name by its id, but never as this
/// process's, which writes no such names.
bool hasEnded(const NameOwner& owner) {
    if (!owner.started)
        return owner.process == GetCurrentProcessId() || hasEnded(owner.process);
    return hasProcessEnded(owner.process, *owner.started);
}

bool isStale(const WIN32_FIND_DATAA& found) {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return false;
    const std::optional<NameOwner> owner = ownerOf(found.cFileName);
    return owner && hasEnded(*owner);
}

/// Deletes the stale names among the entries of the folder that match the pattern.
void removeStale(const FCString& folder, TextView pattern) {
    // The enumeration of file_enumeration.h passes over these names.
    WIN32_FIND_DATAA found;
    const UniqueFindHandle search(FindFirstFileA((folder + pattern).c_str(), &found));
    for (bool more = bool(search); more; more = FindNextFileA(search.get(), &found)) {
        if (isStale(found))
            DeleteFileA((folder + found.cFileName).c_str());
    }
}

}  // namespace

std::uint64_t processStartTime(DWORD process) {
    if (process == GetCurrentProcessId()) {
        static const std::uint64_t thisStart = startOf(GetCurrentProcess());
        return thisStart;
    }
    const UniqueKernelHandle handle(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    return handle ? startOf(handle.get()) : 0;
}

bool hasProcessEnded(DWORD process, std::uint64_t started) {
    if (process == GetCurrentProcessId())
        return started != processStartTime();
    if (hasEnded(process))
        return true;
    const std::uint64_t actual = processStartTime(process);
    return actual != 0 && actual != started;
}

FCString nextNameBeside(const FCPathName& target, DWORD process, std::uint64_t started) {
    static std::atomic<unsigned> serial = 0;
    return FCPathName(folderOf(target) + namePrefix(target) +
                      FCString::format("%lx-%llx-%x", process, static_cast<unsigned long long>(started), serial++) +
                      kNameEnd)
        .path();
}

void removeStaleNamesBeside(const FCPathName& target) {
    removeStale(folderOf(target), namePrefix(target) + "*" + kNameEnd);
}

void removeStaleNamesWithin(TextView folder) {
    // One look at each folder finds both its temporaries and the folders below, which a project has many of.
    std::vector<FCString> folders{folderPath(folder)};
    while (!folders.empty()) {
        const FCString current = std::move(folders.back());
        folders.pop_back();
        WIN32_FIND_DATAA found;
        const UniqueFindHandle search(FindFirstFileExA((current + "*").c_str(), FindExInfoBasic, &found,
                                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
        for (bool more = bool(search); more; more = FindNextFileA(search.get(), &found)) {
            // Folders whose names begin with a dot are the system's, or the tools', and hold no saves of ours; a
            // link may lead out of the project, or round in a circle.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (found.cFileName[0] != '.' && !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                    folders.push_back(current + found.cFileName + "\\");
            } else if (isStale(found)) {
                DeleteFileA((current + found.cFileName).c_str());
            }
        }
    }
}

FCString temporaryNameBeside(const FCPathName& target) {
    FCString name;
    do {
        name = nextNameBeside(target);
    } while (fileExists(name));
    return name;
}

DWORD renameOver(const FCString& temporary, const FCPathName& target) {
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExA(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return ERROR_SUCCESS;
        const DWORD error = GetLastError();
        // The system says "access denied" of a target that is merely open.
        if (attempt == kRenameAttempts)
            return error == ERROR_ACCESS_DENIED && isInUse(target) ? ERROR_SHARING_VIOLATION : error;
        ClockService::current().sleep(kRenamePause);
    }
}

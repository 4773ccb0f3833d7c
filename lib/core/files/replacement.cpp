#include "lib/core/files/replacement.h"

#include <optional>
#include <string>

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

/// The number that the text is in lower-case hexadecimal, of at most eight digits.
std::optional<DWORD> hexNumber(std::string_view text) {
    constexpr std::size_t kMostDigits = 8;
    if (text.empty() || text.size() > kMostDigits || text.find_first_not_of("0123456789abcdef") != text.npos)
        return std::nullopt;
    return static_cast<DWORD>(std::stoul(std::string(text), nullptr, 16));
}

/// The process that `nextNameBeside` made the name in: ".hash-process-serial.tmp". Nothing for a name of any other
/// form, which is not ours to delete.
std::optional<DWORD> ownerOf(std::string_view name) {
    constexpr std::string_view kEnd = kNameEnd;
    if (!name.starts_with('.') || !name.ends_with(kEnd))
        return std::nullopt;
    const std::string_view parts = name.substr(1, name.size() - 1 - kEnd.size());
    const std::size_t first = parts.find('-');
    const std::size_t second = first == parts.npos ? parts.npos : parts.find('-', first + 1);
    if (first != kHashDigits || second == parts.npos || !hexNumber(parts.substr(0, first)) ||
        !hexNumber(parts.substr(second + 1)))
        return std::nullopt;
    return hexNumber(parts.substr(first + 1, second - first - 1));
}

/// A process that is not known to have ended may be saving; a process that we may not look at counts as running.
bool hasEnded(DWORD process) {
    const UniqueKernelHandle handle(OpenProcess(SYNCHRONIZE, FALSE, process));
    if (!handle)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    return WaitForSingleObject(handle.get(), 0) == WAIT_OBJECT_0;
}

bool isStale(const WIN32_FIND_DATAA& found) {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return false;
    const std::optional<DWORD> owner = ownerOf(found.cFileName);
    return owner && *owner != GetCurrentProcessId() && hasEnded(*owner);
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

FCString nextNameBeside(const FCPathName& target, DWORD process) {
    static std::atomic<unsigned> serial = 0;
    return FCPathName(folderOf(target) + namePrefix(target) + FCString::format("%lx-%x", process, serial++) + kNameEnd)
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

#include "lib/core/files/replacement.h"

#include <cstdio>

#include "lib/core/system/handle.h"
#include "lib/core/system/services.h"
#include "lib/core/text/shift_jis.h"

namespace {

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
    return FCString::format(".%08x-", nameHash(target));
}

bool hasEnded(DWORD process) {
    const UniqueKernelHandle handle(OpenProcess(SYNCHRONIZE, FALSE, process));
    return !handle || WaitForSingleObject(handle.get(), 0) == WAIT_OBJECT_0;
}

}  // namespace

FCString nextNameBeside(const FCPathName& target, DWORD process) {
    static std::atomic<unsigned> serial = 0;
    return FCPathName(folderOf(target) + namePrefix(target) + FCString::format("%lx-%x.tmp", process, serial++)).path();
}

void removeStaleNamesBeside(const FCPathName& target) {
    // The enumeration of file_enumeration.h passes over these names.
    const FCString folder = folderOf(target);
    const FCString prefix = namePrefix(target);
    WIN32_FIND_DATAA found;
    const UniqueFindHandle search(FindFirstFileA((folder + prefix + "*.tmp").c_str(), &found));
    for (bool more = bool(search); more; more = FindNextFileA(search.get(), &found)) {
        unsigned long process = 0;
        if (std::sscanf(found.cFileName + prefix.size(), "%lx-", &process) == 1 && process != GetCurrentProcessId() &&
            hasEnded(process))
            DeleteFileA((folder + found.cFileName).c_str());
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

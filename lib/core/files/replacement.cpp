#include "lib/core/files/replacement.h"

#include "lib/core/system/handle.h"
#include "lib/core/system/services.h"

namespace {

// Virus scanners and indexers hold a new file for a moment.
constexpr int kRenameAttempts = 4;
constexpr DWORD kRenamePause = 25;

bool isInUse(const FCPathName& path) {
    const UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    return !file && GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace

FCString nextNameBeside(const FCPathName& target) {
    static std::atomic<unsigned> serial = 0;
    FCString folder;
    target.getFolder(folder, FCPathName::kKeepSeparator | FCPathName::kEitherSeparator);
    return FCPathName(folder + FCString::format(".%lx-%x.tmp", GetCurrentThreadId(), serial++)).path();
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

#include "lib/core/files/path_checks.h"

#include "lib/core/system/handle.h"
#include "lib/core/text/shift_jis.h"

namespace {

bool identify(const FCPathName& path, BY_HANDLE_FILE_INFORMATION& info) {
    const UniqueFileHandle file(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file && GetFileInformationByHandle(file.get(), &info);
}

}  // namespace

// The time is compared too, because some servers number all files alike.
bool isSameEntry(const FCPathName& first, const FCPathName& second) {
    BY_HANDLE_FILE_INFORMATION a, b;
    return identify(first, a) && identify(second, b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow &&
           CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) == 0;
}

FCString normalizedPath(TextView path) {
    const FCPathName absolute(path);
    std::string full(GetFullPathNameA(absolute.c_str(), 0, nullptr, nullptr), '\0');
    const DWORD length = GetFullPathNameA(absolute.c_str(), full.size(), full.data(), nullptr);
    return length > 0 && length < full.size() ? FCString(full.substr(0, length)) : absolute.path();
}

bool liesWithin(TextView path, TextView folder) {
    const FCString outer = folderPath(normalizedPath(folder));
    const FCString inner = folderPath(normalizedPath(path));
    for (std::size_t at = 0; (at = sjis::findChar(inner, '\\', at)) != sjis::npos;) {
        const std::string_view ancestor = inner.view().substr(0, ++at);
        if (sjis::equalsIgnoringCase(ancestor, outer) || isSameEntry(FCPathName(ancestor), FCPathName(outer)))
            return true;
    }
    return false;
}

bool staysInsideFolder(TextView relative) {
    for (const std::string_view name : sjis::split(relative, "\\/")) {
        // The system drops the dots and blanks that end a name.
        if (name.starts_with("..") && sjis::trim(name, ". ").empty())
            return false;
    }
    return !sjis::containsChar(relative, ':');
}

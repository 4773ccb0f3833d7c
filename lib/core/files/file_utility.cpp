#include "lib/core/files/file_utility.h"

#include "lib/core/files/file.h"

namespace FCFileUty {
namespace {

bool canRead(const FCPathName& path, DWORD share) {
    const UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr));
    return static_cast<bool>(file);
}

}  // namespace

State getState(TextView path) {
    using enum State::Access;
    const FCPathName resolved(path);
    const DWORD attributes = GetFileAttributesA(resolved.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {GetLastError() == ERROR_ACCESS_DENIED ? Denied : Missing};
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) || canRead(resolved, 0))
        return {Free, attributes};
    return {canRead(resolved, FILE_SHARE_READ) ? SharedOnly : Locked, attributes};
}

bool isOlder(TextView a, TextView b) {
    FCFile second;
    second.openRead(b);
    FCFile first;
    first.openRead(a);
    const FILETIME firstTime = first.getFileTime();
    const FILETIME secondTime = second.getFileTime();
    return CompareFileTime(&firstTime, &secondTime) < 0;
}

bool hasAttributes(TextView path, DWORD mask) {
    DWORD attributes = 0;
    return fileExists(path, &attributes) && (attributes & mask) == mask;
}

bool clearAttributes(TextView path, DWORD mask) {
    DWORD attributes = 0;
    if (!fileExists(path, &attributes) || !(attributes & mask))
        return false;
    const DWORD rest = attributes & ~mask;
    return SetFileAttributesA(FCPathName(path).c_str(), rest ? rest : FILE_ATTRIBUTE_NORMAL);
}

}  // namespace FCFileUty

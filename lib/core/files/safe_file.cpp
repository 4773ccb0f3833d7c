#include "lib/core/files/safe_file.h"

#include "lib/core/files/file_errors.h"
#include "lib/core/files/replacement.h"
#include "lib/core/system/shortcut.h"

SafeFile::SafeFile(TextView path) : target_(followShortcut(path)) {
    while (testFileAttributes(target_, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))
        offerOpenRetry(target_.path(), ERROR_ACCESS_DENIED);

    removeStaleNamesBeside(target_);
    const DWORD attributes =
        testFileAttributes(target_, FILE_ATTRIBUTE_HIDDEN) ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL;
    // Creating the file tells whether its name is free. Asking first would cost a search through the whole folder,
    // since a name must not match another that differs only in case.
    while (!isOpen()) {
        temporary_ = nextNameBeside(target_);
        UniqueFileHandle file(
            CreateFileA(temporary_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr));
        if (file)
            attach(std::move(file), target_.path());
        else if (const DWORD error = GetLastError(); error != ERROR_FILE_EXISTS)
            offerOpenRetry(target_.path(), error);
    }
}

SafeFile::~SafeFile() {
    close();
    if (!temporary_.empty())
        DeleteFileA(temporary_.c_str());
}

void SafeFile::commit() {
    if (temporary_.empty())
        return;
    while (isOpen() && !FlushFileBuffers(handle()))
        offerWriteRetry(target_.path(), GetLastError());
    close();
    while (const DWORD error = renameOver(temporary_, target_))
        offerOpenRetry(target_.path(), error);
    temporary_.clear();
}

void writeWholeFile(TextView path, ByteView bytes) {
    SafeFile file(path);
    file.write(bytes);
    file.commit();
}

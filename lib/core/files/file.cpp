#include "lib/core/files/file.h"

#include <algorithm>
#include <optional>

#include "lib/core/files/file_errors.h"
#include "lib/core/system/services.h"
#include "lib/core/system/shortcut.h"

namespace {

/// When the file was last written, in local time; empty when it is not there. It is read from the file's attributes,
/// since another program that holds the file open, or is replacing it, could refuse to let it be opened.
std::optional<FILETIME> lastWriteTime(TextView path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    FILETIME local{};
    if (path.empty() || !GetFileAttributesExA(FCPathName(path).c_str(), GetFileExInfoStandard, &data) ||
        !FileTimeToLocalFileTime(&data.ftLastWriteTime, &local))
        return std::nullopt;
    return local;
}

bool isEarlier(const FILETIME& first, const FILETIME& second) {
    return CompareFileTime(&first, &second) < 0;
}

}  // namespace

DWORD FCFile::open(TextView path, DWORD disposition, DWORD access, DWORD share, DWORD flags, bool quiet) {
    const FCString name = followShortcut(path);
    const FCPathName resolved(name);
    close();
    name_ = name;
    for (;;) {
        handle_.reset(CreateFileA(resolved.c_str(), access, share, nullptr, disposition, flags, nullptr));
        if (handle_)
            return ERROR_SUCCESS;
        const DWORD error = GetLastError();
        if (quiet)
            return error;
        offerOpenRetry(resolved.path(), error);
    }
}

void FCFile::openRead(TextView path) {
    open(path, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ);
}

bool FCFile::tryOpenRead(TextView path) {
    return open(path, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL, true) == ERROR_SUCCESS;
}

void FCFile::openReadWrite(TextView path) {
    open(path, OPEN_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
}

void FCFile::attach(UniqueFileHandle handle, const FCString& name) {
    handle_ = std::move(handle);
    name_ = name;
}

void FCFile::close() {
    if (!handle_)
        return;
    handle_.reset();
    name_.clear();
}

DWORD FCFile::read(void* buffer, DWORD bytes) {
    DWORD count = 0;
    while (!ReadFile(handle(), buffer, bytes, &count, nullptr))
        offerReadRetry(name_, GetLastError(), handle());
    return count;
}

Bytes FCFile::readBytes(DWORD limit) {
    Bytes bytes(static_cast<std::size_t>(std::min<std::uint64_t>(limit, remaining())));
    if (!bytes.empty())
        bytes.resize(read(bytes.data(), bytes.size()));
    return bytes;
}

DWORD FCFile::readFromStart(void* buffer, DWORD bytes) {
    seek(FILE_BEGIN, 0);
    return read(buffer, bytes);
}

DWORD FCFile::write(const void* buffer, DWORD bytes) {
    const auto* data = static_cast<const std::uint8_t*>(buffer);
    // A full disk may take a part, and a retry must not write that part again.
    for (DWORD written = 0; written < bytes;) {
        DWORD count = 0;
        if (!WriteFile(handle(), data + written, bytes - written, &count, nullptr))
            offerWriteRetry(name_, GetLastError());
        else if (count == 0)
            offerWriteRetry(name_, ERROR_DISK_FULL);
        written += count;
    }
    return bytes;
}

DWORD FCFile::writeFromStart(const void* buffer, DWORD bytes) {
    seek(FILE_BEGIN, 0);
    return write(buffer, bytes);
}

DWORD FCFile::copyTo(FCFile& destination, DWORD bytes, DWORD chunkSize) {
    const DWORD bufferSize = std::min(bytes, chunkSize);
    const UniqueLocalMemory buffer(LocalAlloc(LMEM_FIXED, bufferSize));
    DWORD total = 0;
    while (buffer && total < bytes) {
        const DWORD count = read(buffer.get(), std::min(bufferSize, bytes - total));
        if (count == 0)
            break;
        total += destination.write(buffer.get(), count);
    }
    return total;
}

DWORD FCFile::seek(DWORD moveMethod, LONG distance) {
    return SetFilePointer(handle(), distance, nullptr, moveMethod);
}

DWORD FCFile::position() const {
    return SetFilePointer(handle(), 0, nullptr, FILE_CURRENT);
}

std::uint64_t FCFile::getSize() const {
    LARGE_INTEGER size{};
    return GetFileSizeEx(handle(), &size) ? size.QuadPart : 0;
}

std::uint64_t FCFile::remaining() const {
    LARGE_INTEGER position{};
    SetFilePointerEx(handle(), {}, &position, FILE_CURRENT);
    const std::uint64_t size = getSize();
    return size - std::min<std::uint64_t>(size, position.QuadPart);
}

bool FCFile::truncate() {
    return SetEndOfFile(handle());
}

bool FCFile::flush() {
    if (FlushFileBuffers(handle()))
        return true;
    const DWORD error = GetLastError();
    FCString text = name_ + "\nをフラッシュ出来ませんでした\nError code : ";
    messageBox(nullptr, text.appendNumber(error), "FCFile - flush", MB_OK | kFailureBoxStyle);
    return false;
}

FILETIME FCFile::getFileTime(Time which, bool utc) const {
    FILETIME creation, lastAccess, lastWrite;
    if (!handle_ || !GetFileTime(handle(), &creation, &lastAccess, &lastWrite))
        return {};
    const FILETIME time = which == Time::Creation ? creation : which == Time::LastAccess ? lastAccess : lastWrite;
    FILETIME local;
    return !utc && FileTimeToLocalFileTime(&time, &local) ? local : time;
}

SYSTEMTIME FCFile::getSystemTime(Time which, bool utc) const {
    const FILETIME time = getFileTime(which, utc);
    SYSTEMTIME fields{};
    FileTimeToSystemTime(&time, &fields);
    return fields;
}

Bytes readWholeFile(TextView path) {
    FCFile file;
    file.openRead(path);
    return file.readBytes();
}

std::optional<Bytes> tryReadWholeFile(TextView path) {
    FCFile file;
    if (!file.tryOpenRead(path))
        return std::nullopt;
    const std::uint64_t size = file.getSize();
    if (size > Bytes().max_size())
        return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(size));
    DWORD count = 0;
    if (!bytes.empty() && !ReadFile(file.handle(), bytes.data(), bytes.size(), &count, nullptr))
        return std::nullopt;
    bytes.resize(count);
    return bytes;
}

bool inquireReading(TextView path) {
    if (fileExists(path))
        return true;
    messageBox(nullptr, FCString(path) + "は\n存在しません。読み込み処理を中止します。",
               "System Manager - inquire reading", MB_OK | kFailureBoxStyle);
    return false;
}

bool moveFile(TextView from, TextView to, bool replace) {
    return MoveFileExA(FCPathName(from).c_str(), FCPathName(to).c_str(), replace ? MOVEFILE_REPLACE_EXISTING : 0);
}

bool getNewerFileTime(TextView path, const FILETIME& than, FILETIME& out) {
    const std::optional<FILETIME> time = lastWriteTime(path);
    if (!time || !isEarlier(than, *time))
        return false;
    out = *time;
    return true;
}

bool isFileNewerThan(TextView path, const FILETIME& than) {
    FILETIME unused;
    return getNewerFileTime(path, than, unused);
}

FileAge compareFileTimes(TextView first, TextView second) {
    const std::optional<FILETIME> firstTime = lastWriteTime(first);
    const std::optional<FILETIME> secondTime = lastWriteTime(second);
    if (!firstTime)
        return secondTime ? FileAge::OnlySecondExists : FileAge::NeitherExists;
    if (!secondTime)
        return FileAge::OnlyFirstExists;
    return isEarlier(*firstTime, *secondTime) ? FileAge::FirstOlder : FileAge::FirstNotOlder;
}

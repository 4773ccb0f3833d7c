// Files whose failures are put to the user, and comparisons of file times.
#pragma once

#include <cstdint>
#include <optional>

#include "lib/core/files/byte_reader.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/system/handle.h"
#include "lib/core/text/string.h"

/// The message of each of these is the file's name. The user has seen the cause already, and has cancelled.
class FileFailure : public Diagnostic {
public:
    using Diagnostic::Diagnostic;
};

class CannotOpenException : public FileFailure {
public:
    using FileFailure::FileFailure;
};

class CannotReadException : public FileFailure {
public:
    using FileFailure::FileFailure;
};

class CannotWriteException : public FileFailure {
public:
    using FileFailure::FileFailure;
};

/// A failed open, read or write shows its cause with Retry and Cancel; Cancel throws.
/// To save a whole file, use `SafeFile`.
class FCFile {
public:
    enum class Time { LastWrite, Creation, LastAccess };

    FCFile() = default;
    FCFile(TextView path, DWORD disposition, DWORD access, DWORD share, DWORD flags = FILE_ATTRIBUTE_NORMAL) {
        open(path, disposition, access, share, flags);
    }
    FCFile(FCFile&&) = default;
    FCFile& operator=(FCFile&&) = default;
    virtual ~FCFile() = default;

    /// A shortcut (.lnk) opens its target. Returns 0; when `quiet`, a failure shows nothing and returns its code.
    DWORD open(TextView path, DWORD disposition, DWORD access, DWORD share, DWORD flags = FILE_ATTRIBUTE_NORMAL,
               bool quiet = false);
    void openRead(TextView path);
    /// `openRead` that shows nothing.
    bool tryOpenRead(TextView path);
    /// Creates a missing file, and keeps what an existing one holds.
    void openReadWrite(TextView path);
    void close();

    bool isOpen() const { return static_cast<bool>(handle_); }
    HANDLE handle() const { return handle_.get(); }
    /// As it was given to `open`, or a shortcut's target.
    const FCString& name() const { return name_; }

    /// Returns the count read, which is short at the end of the file.
    DWORD read(void* buffer, DWORD bytes);
    /// Reads up to `limit` bytes, and allocates no more than the file still holds.
    Bytes readBytes(DWORD limit = MAXDWORD);
    DWORD readFromStart(void* buffer, DWORD bytes);
    DWORD write(const void* buffer, DWORD bytes);
    DWORD write(ByteView bytes) { return write(bytes.data(), static_cast<DWORD>(bytes.size())); }
    DWORD writeFromStart(const void* buffer, DWORD bytes);
    /// A number or plain record, as it lies in memory. False when the file ends first.
    template <class T>
    bool readValue(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return read(&value, sizeof value) == sizeof value;
    }
    template <class T>
    void writeValue(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        write(&value, sizeof value);
    }
    /// Copies up to `bytes` from the position on, and returns how many there were.
    DWORD copyTo(FCFile& destination, DWORD bytes, DWORD chunkSize);

    /// The method (`FILE_BEGIN`, `FILE_CURRENT`, `FILE_END`) comes first. Returns the new position.
    DWORD seek(DWORD moveMethod, LONG distance);
    DWORD seekRelative(LONG distance) { return seek(FILE_CURRENT, distance); }
    DWORD position() const;
    std::uint64_t getSize() const;
    /// Bytes between the position and the end.
    std::uint64_t remaining() const;
    /// Ends the file at the position.
    bool truncate();
    /// A failure is shown but not thrown.
    bool flush();

    /// Zero for a closed file.
    FILETIME getFileTime(Time which = Time::LastWrite, bool utc = false) const;
    SYSTEMTIME getSystemTime(Time which = Time::LastWrite, bool utc = false) const;

protected:
    void attach(UniqueFileHandle handle, const FCString& name);

private:
    UniqueFileHandle handle_;
    FCString name_;
};

/// A whole file. Failures go to the user, as with `FCFile`.
Bytes readWholeFile(TextView path);
/// A whole file, or nothing when it cannot be read. Shows nothing.
std::optional<Bytes> tryReadWholeFile(TextView path);

/// True when the file exists; otherwise tells the user that reading is given up.
bool inquireReading(TextView path);
bool moveFile(TextView from, TextView to, bool replace);

/// True when the file was last written later than `than`; `out` then receives that time. Both times are local.
bool getNewerFileTime(TextView path, const FILETIME& than, FILETIME& out);
bool isFileNewerThan(TextView path, const FILETIME& than);

/// A positive value means that the first file is out of date.
enum class FileAge {
    FirstNotOlder = -2,
    OnlyFirstExists = -1,
    NeitherExists = 0,
    OnlySecondExists = 1,
    FirstOlder = 2
};
FileAge compareFileTimes(TextView first, TextView second);

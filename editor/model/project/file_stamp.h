// Telling whether a file has changed since it was read.
#pragma once

#include <cstdint>

#include "lib/core/text/string.h"

/// The size tells apart two saves that fall within one tick of the file system's clock.
struct FileStamp {
    std::uint64_t time = 0;  ///< of the last write, as a FILETIME in UTC
    std::uint32_t size = 0;

    /// All 0 for a missing file, and for a folder.
    static FileStamp of(const FCString& path);

    bool operator==(const FileStamp&) const = default;
};

/// Whether a save may replace the file at `path`, which was as `read` when the editor last read or wrote it. When
/// another program, or another editor, has changed it since, the user is asked first. A file that is gone is no
/// one's work, and needs no question; nor does one that the editor has never seen (`read` all 0), which it replaces
/// on purpose.
bool mayReplace(const FCString& path, const FileStamp& read);

// Telling whether a file has changed since it was read.
#pragma once

#include <cstdint>

#include "lib/core/text/string.h"

/// The size tells apart two saves that fall within one tick of the file system's clock.
struct FileStamp {
    std::uint64_t time = 0;  ///< of the last write, as a FILETIME in UTC
    std::uint32_t size = 0;

    /// All 0 for a missing file.
    static FileStamp of(const FCString& path);

    bool operator==(const FileStamp&) const = default;
};

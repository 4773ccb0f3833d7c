// Reading a file through a memory-mapped view that moves on demand.
#pragma once

#include <cstdint>
#include <span>

#include "lib/core/system/handle.h"
#include "lib/core/text/string.h"

class FCFileMapping {
public:
    /// `protect` is a `PAGE_` value; a writable one creates a missing file. Shows nothing on a failure, and an empty
    /// file is one.
    bool open(TextView path, DWORD protect);
    bool openRead(TextView path) { return open(path, PAGE_READONLY); }
    void close();
    bool isOpen() const { return static_cast<bool>(mapping_); }
    std::uint64_t size() const { return fileSize_; }

    /// The bytes at `offset`, cut at the end of the file; empty beyond it. They last until the next view is asked for.
    std::span<std::uint8_t> view(std::uint64_t offset, DWORD length);
    std::span<std::uint8_t> mapAll();
    void unmap();
    /// Views grow to a multiple of this, so that sequential reads move them less often. `open` resets it to 1.
    void setMapUnit(int bytes) { mapUnit_ = bytes < 1 ? 1 : bytes; }

    std::uint64_t viewOffset() const { return viewOffset_; }
    std::size_t viewSize() const { return viewSize_; }

private:
    bool map(std::uint64_t offset, std::uint64_t length);

    UniqueKernelHandle mapping_;
    UniqueMappedView view_;
    DWORD access_ = FILE_MAP_READ;
    DWORD mapUnit_ = 1;
    std::uint64_t fileSize_ = 0;
    std::uint64_t viewOffset_ = 0;
    std::size_t viewSize_ = 0;
};

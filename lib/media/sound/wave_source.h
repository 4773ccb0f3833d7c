// The stored bytes of a sound: a file of its own, or an entry of an archive.
#pragma once

#include "lib/core/files/byte_reader.h"
#include "lib/core/files/file_mapping.h"

struct UxArchiveEntry;

/// A source that could not be opened is empty.
class WaveSource {
public:
    /// The mapped view moves through the file in steps of `viewBytes`.
    explicit WaveSource(int viewBytes = 1) : viewBytes_(viewBytes) {}

    void open(const char* path);
    void open(const UxArchiveEntry& entry);

    size_t size() const { return size_; }
    /// Cut at the end of the source. The bytes last until the next call.
    ByteView view(size_t position, size_t length);
    ByteView viewAll() { return view(0, size_); }

private:
    void openRange(const char* path, uint64_t offset, size_t size);

    FCFileMapping file_;
    int viewBytes_;
    uint64_t offset_ = 0;
    size_t size_ = 0;
};

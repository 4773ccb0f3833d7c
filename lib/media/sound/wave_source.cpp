/*
 * Presents a whole file or a range of one as a single run of bytes that starts at position 0.
 */
#include "lib/media/sound/wave_source.h"

#include <algorithm>

#include "lib/core/files/archive.h"

void WaveSource::open(const char* path) {
    openRange(path, 0, SIZE_MAX);
}

void WaveSource::open(const UxArchiveEntry& entry) {
    openRange(entry.groupPath.c_str(), entry.offset, entry.size);
}

void WaveSource::openRange(const char* path, uint64_t offset, size_t size) {
    offset_ = offset;
    // Stays 0 if opening fails. The offset check also keeps the subtraction below from wrapping;
    // at 900 in a file of 1000 bytes, a size of 200 becomes 100.
    size_ = 0;
    if (!file_.openRead(path) || offset > file_.size())
        return;
    file_.setMapUnit(viewBytes_);
    size_ = static_cast<size_t>(std::min<uint64_t>(size, file_.size() - offset));
}

ByteView WaveSource::view(size_t position, size_t length) {
    if (position >= size_ || length == 0)
        return {};
    return file_.view(offset_ + position, std::min(length, size_ - position));
}

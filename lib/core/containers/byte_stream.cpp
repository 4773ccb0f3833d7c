#include "lib/core/containers/byte_stream.h"

#include <algorithm>

#include "lib/core/files/safe_file.h"

namespace {

constexpr int kBlockSize = 8192;

}  // namespace

int UxByteStream::append(const void* bytes, int length) {
    const auto* source = static_cast<const std::uint8_t*>(bytes);
    while (length > 0) {
        const int used = size_ % kBlockSize;
        if (used == 0)
            blocks_.emplace_back().reserve(kBlockSize);
        const int count = std::min(length, kBlockSize - used);
        blocks_.back().insert(blocks_.back().end(), source, source + count);
        source += count;
        length -= count;
        size_ += count;
    }
    return size_;
}

void UxByteStream::saveTo(TextView path) const {
    if (size_ == 0)
        return;
    SafeFile file(path);
    for (const auto& block : blocks_)
        file.write(block);
    file.commit();
}

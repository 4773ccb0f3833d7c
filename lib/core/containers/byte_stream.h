// Collects bytes that arrive in chunks, without moving those it already holds.
#pragma once

#include <cstdint>
#include <vector>

#include "lib/core/text/string.h"

class UxByteStream {
public:
    /// Returns the new size.
    int append(const void* bytes, int length);
    int size() const { return size_; }
    /// An empty stream leaves an existing file as it is.
    void saveTo(TextView path) const;

private:
    std::vector<std::vector<std::uint8_t>> blocks_;
    int size_ = 0;
};

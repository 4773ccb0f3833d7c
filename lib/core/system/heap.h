// Large temporary buffers from the process heap.
#pragma once

#include <cstddef>
#include <memory>

namespace FCHeap {

enum Flag : unsigned { ThrowOnFailure = 4, Zeroed = 8 };

/// Null on failure, or NotEnoughMemoryException with ThrowOnFailure.
void* malloc(std::size_t size, unsigned flags = 0);
/// False for a null block.
bool free(void* memory, unsigned flags = 0);

struct Deleter {
    void operator()(void* memory) const { free(memory); }
};

/// Owns a block.
template <class T>
using Block = std::unique_ptr<T[], Deleter>;

}  // namespace FCHeap

#include "lib/core/system/heap.h"

#include <windows.h>

#include "lib/core/system/diagnostic.h"

void* FCHeap::malloc(std::size_t size, unsigned flags) {
    void* memory = HeapAlloc(GetProcessHeap(), flags & ~ThrowOnFailure, size);
    if (!memory && (flags & ThrowOnFailure))
        throw NotEnoughMemoryException("FCHeap - malloc");
    return memory;
}

bool FCHeap::free(void* memory, unsigned flags) {
    return memory && HeapFree(GetProcessHeap(), flags & HEAP_NO_SERIALIZE, memory);
}

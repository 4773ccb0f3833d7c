// Owners for COM interfaces and for a thread's use of COM.
#pragma once

#include <windows.h>

#include <objbase.h>

#include "lib/core/system/handle.h"

template <class Interface>
void releaseInterface(Interface* object) {
    object->Release();
}

/// Holds one reference; fill it with `IID_PPV_ARGS(pointer.put())`.
template <class Interface>
class ComPtr : public UniqueHandle<Interface*, releaseInterface<Interface>> {
public:
    using UniqueHandle<Interface*, releaseInterface<Interface>>::UniqueHandle;
    Interface* operator->() const { return this->get(); }
};

/// Keeps COM up on the calling thread. A thread that has joined another apartment stays in it.
class ComScope {
public:
    ComScope() : joined_(SUCCEEDED(CoInitialize(nullptr))) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() {
        if (joined_)
            CoUninitialize();
    }

    bool isJoined() const { return joined_; }

private:
    bool joined_;
};

// Owners for the system's handle types.
#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>

/// Owns one handle and gives it to `Close` at the end. `kNone` is the value that stands for no handle.
template <class Handle, auto Close, std::intptr_t kNone = 0>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~UniqueHandle() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != none(); }

    /// Gives up ownership without closing.
    Handle release() { return std::exchange(handle_, none()); }
    void reset(Handle handle = none()) {
        const Handle old = std::exchange(handle_, handle);
        if (old != none())
            Close(old);
    }
    /// Closes, and gives the place that a call with an out-parameter fills.
    Handle* put() {
        reset();
        return &handle_;
    }

private:
    static Handle none() { return reinterpret_cast<Handle>(kNone); }

    Handle handle_ = none();
};

using UniqueKernelHandle = UniqueHandle<HANDLE, CloseHandle>;
using UniqueFileHandle = UniqueHandle<HANDLE, CloseHandle, -1>;
using UniqueFindHandle = UniqueHandle<HANDLE, FindClose, -1>;
using UniqueMappedView = UniqueHandle<void*, UnmapViewOfFile>;
using UniqueModule = UniqueHandle<HMODULE, FreeLibrary>;
using UniqueRegistryKey = UniqueHandle<HKEY, RegCloseKey>;
using UniqueGlobalMemory = UniqueHandle<HGLOBAL, GlobalFree>;
using UniqueLocalMemory = UniqueHandle<HLOCAL, LocalFree>;
using UniqueHook = UniqueHandle<HHOOK, UnhookWindowsHookEx>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;
using UniqueIcon = UniqueHandle<HICON, DestroyIcon>;
using UniqueMemoryDc = UniqueHandle<HDC, DeleteDC>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniquePalette = UniqueHandle<HPALETTE, DeleteObject>;
using UniquePen = UniqueHandle<HPEN, DeleteObject>;
using UniqueRegion = UniqueHandle<HRGN, DeleteObject>;

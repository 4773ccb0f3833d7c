// A library loaded at run time.
#pragma once

#include "lib/core/system/handle.h"
#include "lib/core/text/string.h"

class FCDll {
public:
    /// Frees the library held before. `flags` are those of `LoadLibraryEx`.
    bool load(TextView path, DWORD flags = 0) {
        const FCString name = path;
        free();
        module_.reset(LoadLibraryExA(name.c_str(), nullptr, flags));
        if (module_)
            path_ = name;
        return isLoaded();
    }
    void free() {
        module_.reset();
        path_.clear();
    }

    /// An export as a pointer of the given function-pointer type; null when it, or the library, is missing.
    template <class Pointer = FARPROC>
    Pointer getProc(const char* name) const {
        const FARPROC address = module_ ? GetProcAddress(handle(), name) : nullptr;
        return reinterpret_cast<Pointer>(reinterpret_cast<void*>(address));
    }

    bool isLoaded() const { return static_cast<bool>(module_); }
    HMODULE handle() const { return module_.get(); }
    const FCString& path() const { return path_; }

private:
    UniqueModule module_;
    FCString path_;
};

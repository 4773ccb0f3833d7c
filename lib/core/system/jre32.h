// The regular-expression library JRE32.DLL, which is loaded by name.
#pragma once

#include <optional>

#include "lib/core/system/dll.h"

/// Load, open, compile, then match.
class UxJRE32 {
public:
    UxJRE32() = default;
    UxJRE32(const UxJRE32&) = delete;
    UxJRE32& operator=(const UxJRE32&) = delete;
    ~UxJRE32() { unload(); }

    /// A copy that is in the process already is preferred. Without a path, the library lies beside the program.
    bool load(TextView path = {});
    void unload();
    bool isLoaded() const { return library_.isLoaded(); }

    bool open();
    bool close();
    /// Costs nothing when the pattern is the one compiled last.
    bool compile(TextView pattern);
    /// Whether the pattern occurs in the text.
    bool match(TextView text);

private:
#pragma pack(push, 1)
    struct Context {
        DWORD size = sizeof(Context);
        BYTE libraryData[50] = {};
    };
#pragma pack(pop)
    using ContextFunction = BOOL(WINAPI*)(Context*);
    using TextFunction = BOOL(WINAPI*)(Context*, const char*);

    FCDll library_;
    alignas(DWORD) Context context_;
    bool isOpen_ = false;
    ContextFunction open_ = nullptr;
    ContextFunction close_ = nullptr;
    TextFunction compile_ = nullptr;
    TextFunction getMatchInfo_ = nullptr;
    std::optional<FCString> lastPattern_;
};

// A stand-in for the regular-expression library JRE32.DLL, with the syntax of std::regex.
#include <windows.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>

namespace {

using Pattern = std::optional<std::wregex>;

/// The start of the caller's record, which is ours after its size.
struct Context {
    DWORD size;
    Pattern* pattern;
};

/// Matching is done on wide text, where no half of a character can pass for a letter or an operator.
std::wstring widen(const char* text) {
    constexpr UINT kShiftJis = 932;
    const int length = lstrlenA(text);
    std::wstring wide(length, L'\0');
    wide.resize(MultiByteToWideChar(kShiftJis, 0, text, length, wide.data(), length));
    return wide;
}

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI Jre2Open(Context* context) try {
    if (context->size < sizeof *context || context->pattern)
        return FALSE;
    context->pattern = std::make_unique<Pattern>().release();
    return TRUE;
} catch (const std::exception&) {
    return FALSE;
}

__declspec(dllexport) BOOL WINAPI Jre2Compile(Context* context, const char* pattern) try {
    if (!context->pattern)
        return FALSE;
    context->pattern->emplace(widen(pattern));
    return TRUE;
} catch (const std::exception&) {
    return FALSE;
}

__declspec(dllexport) BOOL WINAPI Jre2GetMatchInfo(Context* context, const char* text) try {
    return context->pattern && *context->pattern && std::regex_search(widen(text), **context->pattern);
} catch (const std::exception&) {
    return FALSE;
}

__declspec(dllexport) BOOL WINAPI Jre2Close(Context* context) {
    const std::unique_ptr<Pattern> pattern(context->pattern);
    context->pattern = nullptr;
    return pattern != nullptr;
}

}  // extern "C"

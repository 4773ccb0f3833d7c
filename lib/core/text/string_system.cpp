// The string operations that ask the system: ordering, mapping, other encodings, and the report of a bad range.
#include <windows.h>

#include <algorithm>

#include "lib/core/system/diagnostic.h"
#include "lib/core/text/encoding.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/text/string.h"

namespace {

/// The ampersand is first: it is escaped before the others and restored after them.
constexpr struct {
    const char* plain;
    const char* entity;
} kHtmlEntities[] = {{"&", "&amp;"}, {"\"", "&quot;"}, {"<", "&lt;"}, {">", "&gt;"}};

/// Runs a system conversion twice: to measure, then to fill.
template <class Char, class Conversion>
std::basic_string<Char> converted(Conversion convert) {
    std::basic_string<Char> result(convert(nullptr, 0), Char());
    if (!result.empty())
        result.resize(convert(result.data(), static_cast<int>(result.size())));
    return result;
}

std::wstring widen(UINT codePage, std::string_view text) {
    return converted<wchar_t>([&](wchar_t* out, int size) {
        return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out, size);
    });
}

}  // namespace

std::strong_ordering FCString::operator<=>(const FCString& other) const {
    if (*this == other)
        return std::strong_ordering::equal;
    // Texts that the locale cannot tell apart must still be different keys.
    const int order = lstrcmpA(c_str(), other.c_str());
    return order != 0 ? order <=> 0 : view() <=> other.view();
}

void FCString::mapString(int mode) {
    if (mode == HtmlEscape) {
        for (const auto& [plain, entity] : kHtmlEntities)
            replace(plain, entity);
    } else if (mode == HtmlUnescape) {
        for (auto entry = std::rbegin(kHtmlEntities); entry != std::rend(kHtmlEntities); ++entry)
            replace(entry->entity, entry->plain);
    } else {
        const std::string mapped = converted<char>([&](char* out, int size) {
            return LCMapStringA(GetSystemDefaultLCID(), mode, c_str(), length(), out, size);
        });
        if (!mapped.empty())
            create(blockSize(), mapped.c_str());
    }
}

FCString& FCString::fromWide(const wchar_t* text) {
    // Not the thread's code page: that follows the user's locale, while the manifest fixes the process's.
    const std::string narrow = converted<char>([text](char* out, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text ? text : L"", -1, out, size, nullptr, nullptr);
    });
    create(kDefaultBlockSize, narrow.c_str());
    return *this;
}

FCString& FCString::fromUtf8(TextView text) {
    return fromWide(widen(CP_UTF8, text).c_str());
}

void FCString::extract(FCString& out, const char* from, const char* to) const {
    const char* end = c_str() + length();
    from = from ? from : c_str();
    to = to ? to : end;
    const auto [first, last] = std::minmax(from, to);
    if (first < c_str() || last > end) {
        const auto address = [](const char* position) { return reinterpret_cast<std::size_t>(position); };
        Diagnostic("FCString class", format("  start:%zu\n    end:%zu\nstrings:%zu\n length:%d", address(from),
                                            address(to), address(c_str()), length()))
            .show();
        return;
    }
    out.create(out.blockSize(), sjis::truncate({first, end}, last - first + 1));
}

std::wstring toWide(TextView text) {
    return widen(CP_ACP, text);
}

FCString utf8ToAnsi(const char* text, int length) {
    return FCString().fromUtf8(text && length > 0 ? std::string_view(text, length) : TextView(text));
}

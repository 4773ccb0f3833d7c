#include "lib/core/files/file.h"
#include "lib/core/system/services.h"

namespace {

constexpr const char* kIdToken = "%id%";
constexpr const char* kUniqueToken = "%unique%";

void replaceTimeTokens(FCString& pattern) {
    const SYSTEMTIME now = ClockService::current().localTime();
    const struct {
        const char* token;
        int value;
        int width;
    } fields[] = {
        {"%YYYY%", now.wYear, 4}, {"%YY%", now.wYear, 2},   {"%MM%", now.wMonth, 2},  {"%DD%", now.wDay, 2},
        {"%hh%", now.wHour, 2},   {"%mm%", now.wMinute, 2}, {"%ss%", now.wSecond, 2}, {"%ms%", now.wMilliseconds, 3},
    };
    for (const auto& field : fields)
        pattern.replace(field.token, FCString().appendInt(field.value, 10, field.width, '0'));
}

FCString firstUnusedName(const FCString& pattern) {
    for (unsigned id = 0; id < UINT32_MAX; ++id) {
        FCString candidate = pattern;
        candidate.replace(kIdToken, FCString::format("%08x", id));
        if (!fileExists(candidate))
            return candidate;
    }
    return pattern;
}

}  // namespace

void expandFileNameTemplate(FCString& pattern, bool reserve) {
    if (pattern.empty())
        pattern = kUniqueToken;
    pattern.replace(kUniqueToken, "%YY%%MM%%DD%_%hh%%mm%%ss%%ms%_%id%");
    replaceTimeTokens(pattern);
    if (!pattern.contains(kIdToken) && fileExists(pattern))
        pattern = pattern + "." + kIdToken;
    if (pattern.contains(kIdToken))
        pattern = firstUnusedName(pattern);
    if (reserve)
        FCFile().openReadWrite(pattern);
}

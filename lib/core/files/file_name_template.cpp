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

}  // namespace

void expandFileNameTemplate(FCString& pattern, bool reserve) {
    if (pattern.empty())
        pattern = kUniqueToken;
    pattern.replace(kUniqueToken, "%YY%%MM%%DD%_%hh%%mm%%ss%%ms%_%id%");
    replaceTimeTokens(pattern);
    if (!pattern.contains(kIdToken) && fileExists(pattern))
        pattern = pattern + "." + kIdToken;
    if (pattern.contains(kIdToken))
        pattern = findFreeBackupName(pattern, kIdToken);
    if (reserve)
        FCFile().openReadWrite(pattern);
}

FCString findFreeBackupName(const FCString& pattern, TextView placeholder) {
    for (unsigned number = 0; number < UINT32_MAX; ++number) {
        FCString name = pattern;
        if (name.replace(placeholder, FCString::format("%08x", number)) == 0 || !fileExists(name))
            return name;
    }
    return pattern;
}

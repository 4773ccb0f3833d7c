#include "lib/core/system/command_line.h"

#include "lib/core/text/shift_jis.h"

void FCCmdParam::parse(TextView commandLine) {
    constexpr std::string_view kBlanks = " \t";
    tokens_.clear();
    std::string_view rest = commandLine;
    while (!(rest = sjis::trimLeft(rest, kBlanks)).empty()) {
        const bool isQuoted = rest.front() == '"';
        const bool isOption = rest.front() == '/';
        if (isQuoted || isOption)
            rest.remove_prefix(1);
        const std::size_t end = sjis::findFirstOf(rest, isQuoted ? "\"" : kBlanks);
        if (isQuoted && end == sjis::npos)
            break;
        tokens_.push_back({rest.substr(0, end), isOption});
        rest.remove_prefix(end == sjis::npos ? rest.size() : end + 1);
    }
}

FCString quoteArgument(TextView path) {
    const std::string_view closingBackslashes = path.substr(sjis::trimRight(path, "\\").size());
    return FCString("\"") + path + closingBackslashes + "\"";
}

FCString findProgram(TextView fileName) {
    const FCString name(fileName);
    char path[MAX_PATH];
    const DWORD length = SearchPathA(nullptr, name.c_str(), nullptr, MAX_PATH, path, nullptr);
    return length > 0 && length < MAX_PATH ? FCString(path) : FCString();
}

#include "tools/glyphdress/command_line.h"

#include <cstdlib>

#include "lib/core/files/path_name.h"
#include "lib/core/text/shift_jis.h"
#include "tools/glyphdress/replace_icon.h"

namespace {

enum Argument { Program, Icon, GroupId, BaseId, ArgumentCount };

void trace(const FCString& text) {
    OutputDebugStringA(text.c_str());
}

}  // namespace

std::vector<FCString> UxCmdLine::split(std::string_view text, std::string_view delimiters) {
    constexpr std::string_view kQuote = "\"";
    std::vector<FCString> arguments;
    while (!(text = sjis::trimLeft(text, delimiters)).empty()) {
        const bool quoted = text.starts_with(kQuote);
        text.remove_prefix(quoted ? kQuote.size() : 0);
        const std::string_view argument = text.substr(0, sjis::findFirstOf(text, quoted ? kQuote : delimiters));
        arguments.emplace_back(argument);
        text = sjis::trimLeft(text.substr(argument.size()), kQuote);
    }
    return arguments;
}

std::optional<int> runCommandLine(const std::vector<FCString>& arguments) {
    if (arguments.size() != ArgumentCount)
        return std::nullopt;
    FCString listing = FCString::format("パラメータ数：%d", ArgumentCount);
    for (const FCString& argument : arguments)
        listing += "\n" + argument;
    trace(listing);

    const FCPathName program(arguments[Program]);
    const FCPathName icon(arguments[Icon]);
    if (!program.exists() || !icon.exists())
        return EXIT_FAILURE;
    if (!replaceExeIcon(program.path(), icon.path(), arguments[GroupId].toInt(), arguments[BaseId].toInt())) {
        trace("アイコンの置き換えに失敗しました\nusage: glyphdress.exe exeName iconName resId baseId\n");
        return EXIT_FAILURE;
    }
    trace(FCString::format("%sのアイコンを%sに置き換えました\n", program.getFileName(), icon.getFileName()));
    return EXIT_SUCCESS;
}

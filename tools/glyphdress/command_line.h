// glyphdress without a window: glyphdress exeName iconName resId baseId.
#pragma once

#include <optional>
#include <vector>

#include "lib/core/text/string.h"

struct UxCmdLine {
    /// An argument in double quotes keeps its delimiters and loses the quotes.
    static std::vector<FCString> split(std::string_view text, std::string_view delimiters);
};

/// Returns the exit code, or nothing when the arguments are not the four that ask for this mode.
std::optional<int> runCommandLine(const std::vector<FCString>& arguments);

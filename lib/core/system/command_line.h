// A command line split into options and values.
#pragma once

#include <vector>

#include "lib/core/text/string.h"

/// Tokens are separated by blanks and tabs. One that begins with "/" is an option; one in double quotes is a value,
/// and is dropped when its closing quote is missing.
class FCCmdParam {
public:
    struct Token {
        FCString text;  ///< without the slash or the quotes
        bool isOption = false;

        bool operator==(const Token&) const = default;
    };

    FCCmdParam() = default;
    explicit FCCmdParam(TextView commandLine) { parse(commandLine); }

    void parse(TextView commandLine);
    const std::vector<Token>& tokens() const { return tokens_; }

private:
    std::vector<Token> tokens_;
};

/// A path as one argument of another program. Its closing backslashes are doubled, or they would escape the quote.
FCString quoteArgument(TextView path);

/// The full path of a program file as `SearchPath` finds it: beside this program first, then in the system's places
/// and along PATH. Empty when there is none. A program found so must be started by this path, or the system's own
/// search, which differs, may start another.
FCString findProgram(TextView fileName);

// Matching one pattern against many texts: plainly, with wildcards, or as a regular expression.
#pragma once

#include <vector>

#include "lib/core/system/jre32.h"
#include "lib/core/text/string.h"

class UxCompareStrings {
public:
    /// The numbers are stored in search settings.
    enum Mode { Plain, Wildcard, Regex };
    enum Option : unsigned {
        IgnoreCase = 0x1,  ///< not for regular expressions
        Contains = 0x80,   ///< a plain pattern may stand anywhere in the text
        RegexLoaded = 0x80000000,
    };

    /// Set these before the pattern.
    unsigned options = 0;

    /// Without a path, the library lies beside the program.
    bool loadRegexLibrary(TextView path = {});
    /// Wildcards match the start of the text. A run of '?' counts characters only at the pattern's start or after a
    /// literal that is searched for; anywhere else it is a gap, like '*'.
    void setPattern(TextView pattern, int mode, TextView libraryPath = {});
    /// A regular expression that cannot be compiled, or lacks its library, matches nothing.
    bool matches(TextView text);

    const FCString& pattern() const { return pattern_; }
    int mode() const { return mode_; }

private:
    struct Piece {
        enum class Kind { Anchored, Searched, AnyChars };

        Kind kind;
        FCString text;  ///< for AnyChars, one '?' for each
    };

    void cutIntoPieces(std::string_view pattern);
    bool matchesPieces(std::string_view text) const;

    FCString pattern_;
    int mode_ = Plain;
    std::vector<Piece> pieces_;
    UxJRE32 regex_;
    bool regexCompiled_ = false;
};

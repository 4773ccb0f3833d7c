// The lines of the stored texts, as both stores read them.
#pragma once

#include <string_view>
#include <vector>

#include "lib/core/text/shift_jis.h"

/// Each line without its leading blanks and tabs; CR LF, LF and CR each end one line, and empty lines count.
class StoredLines {
public:
    explicit StoredLines(std::string_view text) : lines_(sjis::splitLines(text)) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    /// Empty once the text has ended.
    std::string_view next() { return atEnd() ? std::string_view() : sjis::trimLeft(lines_[next_++]); }

private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

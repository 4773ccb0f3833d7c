// The text form of settings files: one "key=value" a line.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "lib/core/text/string.h"

/// A key ends at the first '=', blank or tab; the value follows any run of those and ends at a tab. Leading blanks are
/// ignored, and ';' opens a comment line. There is no quoting.
class KeyValueTable {
public:
    struct Entry {
        FCString key;
        FCString value;
    };

    /// The lines that are neither empty nor comments, without their leading blanks. They point into `text`.
    static std::vector<std::string_view> contentLines(std::string_view text);
    /// Nothing for a line without a key.
    static std::optional<Entry> parseLine(std::string_view line);

    /// Adds the entries of the text. A key that is already there keeps its value.
    void parse(TextView text);
    /// Every entry as key, "=", value and LF, in key order.
    FCString toText() const;

    bool empty() const { return values_.empty(); }
    /// Null when the key is missing.
    const FCString* find(const FCString& key) const;
    void set(const FCString& key, TextView value) { values_[key] = value; }
    bool remove(const FCString& key) { return values_.erase(key) != 0; }
    void clear() { values_.clear(); }
    /// In the order of `lstrcmp`.
    std::vector<Entry> sortedEntries() const;

private:
    std::unordered_map<FCString, FCString> values_;
};

// Windows profile files.
#pragma once

#include <optional>

#include "lib/core/files/path_name.h"
#include "lib/core/text/line_values.h"

/// A null section is the one given to `setSection`. While closed, nothing is read or written.
class FCIniFile {
public:
    /// Returns whether the file exists. It is open either way, since the first write creates it.
    bool open(TextView path, bool create = false);
    void close();
    void setSection(TextView section) { defaultSection_ = section; }

    /// What a value read back loses: the blanks round it, quotes that enclose it, and what lies beyond its
    /// longest length.
    static constexpr LineField valueField(const char* name) {
        return {.name = name, .skipped = kBlanks, .trimmed = kBlanks, .quotes = "\"'", .longest = kLongestValue};
    }

    /// The form in which `value` reads back as it is: in double quotes, which the reader takes off, when blanks round
    /// it or quotes enclosing it would otherwise be lost. Throws UnstorableValue when no form does: for a line break,
    /// a character without its second byte, or a value too long with its quotes.
    static FCString exactForm(TextView value, const char* name);

    /// At most kLongestValue bytes.
    FCString getString(const char* key, const char* defaultValue = "", const char* section = nullptr) const;
    /// Numbers are read as `FCString::toInt` reads them.
    int getInt(const char* key, int defaultValue, const char* section = nullptr) const;

    /// A null value deletes the key.
    bool writeString(const char* key, const char* value, const char* section = nullptr);
    bool writeInt(const char* key, int value, const char* section = nullptr);

private:
    static constexpr std::size_t kLongestValue = 511;
    static constexpr char kBlanks[] = " \t";

    const char* orDefault(const char* section) const { return section ? section : defaultSection_.c_str(); }

    std::optional<FCPathName> path_;
    FCString defaultSection_;
};

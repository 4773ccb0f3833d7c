// Reading the fields and numbers of a stored record. Nothing here moves a cursor.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lib/core/text/string.h"

/// The number at the start of the text, as FCString::toInt and its relatives read it; 0 when there is none.
int parseInt(TextView text);
unsigned parseUInt(TextView text);
std::int64_t parseInt64(TextView text);
double parseDouble(TextView text);
/// Whether the text is a number as parseInt reads it and nothing else, blanks around it aside: not "8x", which reads
/// as 8, nor 2147483648, which reads as 2147483647. An empty text is none.
bool isWholeInt(TextView text);
/// A sum or product of ints brought back into an int as a typed number is: at its ends.
int saturatedInt(std::int64_t value);

/// Fills up to `maxFields` fields from the source's cursor on, empty ones kept; returns how many. With `restToLast`
/// the last field takes the rest unsplit.
int splitText(const FCString& source, FCString* fields, int maxFields, TextView separators, bool restToLast = false);
int splitTextByChar(const FCString& source, FCString* fields, int maxFields, char separator, bool restToLast = false);

/// A whole text split at any of the separator characters, empty fields kept. A field that the text lacks reads as the
/// fallback; one that is there but empty reads as empty or 0.
class Fields {
public:
    static constexpr int kUnlimited = -1;

    /// The last of `maxFields` fields takes the rest unsplit. Characters of `skipSet` are dropped before each field.
    explicit Fields(FCString text, TextView separators = ",", int maxFields = kUnlimited, TextView skipSet = {});

    /// 0 for an empty text.
    int count() const { return static_cast<int>(fields_.size()); }
    bool has(int index) const { return index >= 0 && index < count(); }
    /// Valid while this object lives.
    std::string_view view(int index) const { return has(index) ? fields_[index] : std::string_view(); }
    FCString text(int index, TextView fallback = {}) const { return has(index) ? view(index) : fallback; }
    FCString operator[](int index) const { return view(index); }
    int toInt(int index, int fallback = 0) const { return has(index) ? parseInt(view(index)) : fallback; }
    unsigned toUInt(int index, unsigned fallback = 0) const { return has(index) ? parseUInt(view(index)) : fallback; }
    double toDouble(int index, double fallback = 0) const { return has(index) ? parseDouble(view(index)) : fallback; }
    bool toBool(int index, bool fallback = false) const { return toInt(index, fallback) != 0; }

    /// Iterates over views.
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    FCString text_;
    std::vector<std::string_view> fields_;
};

/// Texts and numbers with a separator between them: `joinFields(",", name, 3)`.
template <class First, class... Rest>
FCString joinFields([[maybe_unused]] TextView separator, const First& first, const Rest&... rest) {
    FCString result;
    result += first;
    ((result.append(separator) += rest), ...);
    return result;
}

/// Texts and numbers one after another: `concatenate("CID:", 3)`.
template <class... Parts>
FCString concatenate(const Parts&... parts) {
    return joinFields("", parts...);
}

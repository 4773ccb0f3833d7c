// Whether a value can stand in a field of a line-based file and be read back as it was written.
#pragma once

#include <optional>

#include "lib/core/system/diagnostic.h"

/// A field of a line-based file, as its reader takes it apart.
struct LineField {
    const char* name;             ///< as the author knows the value: "説明"
    const char* separators = "";  ///< characters that end the field wherever they stand
    const char* skipped = "";     ///< characters that the reader drops in front of the field
    const char* trimmed = "";     ///< characters that the reader drops at the end of the field
    const char* quotes = "";      ///< quotes that the reader takes off a field that begins and ends with one
    std::size_t longest = 0;      ///< bytes that the reader takes at most; 0: any number
};

/// Whether a lead byte lacks its second byte: a reader that steps by character takes the byte after it, a separator or
/// the line break, into the character.
bool hasBrokenCharacter(TextView text);

/// Whether the text holds a tab, a line break or another control character, which no file name can have.
bool hasControlCharacter(TextView text);

/// Why `value` would not be read back from such a field: a line break, a separator, a skipped character at its start
/// or a trimmed one at its end, quotes round it, its length, or a lead byte without its second byte. Nothing when it
/// would.
std::optional<FCString> lineValueRefusal(TextView value, const LineField& field);

/// Thrown in place of writing a value that its file would not give back. Its message is for the author.
class UnstorableValue : public Diagnostic {
public:
    explicit UnstorableValue(TextView message, TextView where = {}) : Diagnostic(where, message) {}
};

/// "「a;b」には、区切り文字の ; を使用できません。", with the name of the field in front when there is one.
FCString separatorRefusal(TextView value, char separator, TextView fieldName = {});

/// Throws UnstorableValue with the refusal.
void requireLineValue(TextView value, const LineField& field);

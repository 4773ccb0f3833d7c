/*
 * Splits a text into fields and joins fields into a text, refusing a field that contains the
 * separator.
 */
#include "editor/model/commands/field_io.h"

#include "editor/model/project/questions.h"
#include "lib/core/text/shift_jis.h"

FieldSeparatorException::FieldSeparatorException(TextView text, char separator)
    : UnstorableValue(separatorRefusal(text, separator), kWarningTitle) {}

std::string_view FieldReader::next() {
    const std::size_t end = sjis::findChar(rest_, separator_);
    if (end == sjis::npos)
        return takeRest();
    const std::string_view field = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return field;
}

std::string_view FieldReader::takeRest() {
    // Set on taking the last field, not on running out of characters: "a," still holds an empty
    // second field after "a".
    atEnd_ = true;
    return std::exchange(rest_, {});
}

void FieldWriter::add(TextView text) {
    if (sjis::containsChar(text, separator_))
        throw FieldSeparatorException(text, separator_);
    addRest(text);
}

FCString& FieldWriter::startField() {
    // A flag is needed because the first field may be empty.
    if (std::exchange(started_, true))
        text_ += separator_;
    return text_;
}

/*
 * Compares, loads and saves a type tag kept as a single string, whose stored form is left to
 * FCString.
 */
#include "lib/media/image/signature.h"

#include "lib/core/files/file.h"

void FCSignature::set(const FCString& text) {
    text_ = text;
}

void FCSignature::set(const char* text) {
    text_ = text;
}

bool FCSignature::equals(const FCSignature& other) const {
    return text_ == other.text_;
}

bool FCSignature::equals(const char* text) const {
    return text_ == text;
}

bool FCSignature::verify(FCFile& file) const {
    // Compares the lengths first, so that a tag of another length is refused without being loaded.
    if (!file.isOpen() || FCString::peekSavedLength(file) != text_.length())
        return false;
    const DWORD position = file.position();
    FCString stored;
    if (stored.load(file) && stored == text_)
        return true;
    // Loading may have moved the position although the text differs.
    file.seek(FILE_BEGIN, position);
    return false;
}

void FCSignature::write(FCFile& file) const {
    text_.save(file);
}

void FCSignature::read(FCFile& file) {
    text_.load(file);
}

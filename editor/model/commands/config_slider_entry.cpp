/*
 * Converts a slider's fields to and from text, and merges a description with the values the screen
 * owns.
 */
#include "editor/model/commands/config_slider_entry.h"

#include "editor/model/commands/field_io.h"

FCString ConfigSliderEntry::text() const {
    return writeFields(*this);
}

void ConfigSliderEntry::update(const FCString& description, int first, int second, const FCString* last) {
    // Built aside and assigned last, so `last` may point at this entry's own lastText().
    ConfigSliderEntry updated = fromFields(Fields(description));
    updated.fields_[kFirstValue].createInt(first);
    updated.fields_[kSecondValue].createInt(second);
    if (last)
        updated.fields_.back() = *last;
    *this = updated;
}

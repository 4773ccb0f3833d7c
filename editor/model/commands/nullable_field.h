// The form in which movie and animation commands store a file name.
#pragma once

#include "editor/model/commands/field_io.h"

namespace field {

/// `nullable(text)`: a text that is stored as "NULL" when empty.
template <class Text>
struct nullable {
    static constexpr char kNull[] = "NULL";

    Text& text;

    explicit nullable(Text& text) : text(text) {}
    void readFrom(FieldReader& in) const {
        const std::string_view stored = in.next();
        text = stored == kNull ? std::string_view() : stored;
    }
    void writeTo(FieldWriter& out) const { out.add(text.empty() ? TextView(kNull) : TextView(text)); }
};

}  // namespace field

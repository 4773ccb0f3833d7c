// How failed expectations print the library's types.
#pragma once

#include <ostream>

#include "lib/core/text/string.h"

inline void PrintTo(const FCString& text, std::ostream* out) {
    *out << '"' << text.view() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const FCString& text) {
    return out << text.view();
}

// What the fuzzed readers ask of the system, answered without it: no box is shown, and bytes order texts.
#include "lib/core/system/diagnostic.h"

int Diagnostic::show(HWND) const {
    return 0;
}

std::strong_ordering FCString::operator<=>(const FCString& other) const {
    return view() <=> other.view();
}

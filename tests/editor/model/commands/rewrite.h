// For tests of command records.
#pragma once

#include "editor/model/scene/edit_data.h"

/// The line after its dialog was opened and confirmed.
template <class Record>
UxQuilletEditData rewrite(UxQuilletEditData line) {
    Record::read(line).write(line);
    return line;
}

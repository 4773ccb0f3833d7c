// CMD_EXECPALETTE.
#pragma once

#include "editor/model/scene/edit_data.h"

/// Starts the prepared change of palette entries.
struct ExecPalette {
    static constexpr CommandType kType = CMD_EXECPALETTE;

    int objectId = 0;
    bool asynchronous = false;

    static ExecPalette read(const UxQuilletEditData& line);
};

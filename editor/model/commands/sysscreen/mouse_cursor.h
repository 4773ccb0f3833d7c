// CMD_SETCURSOR.
#pragma once

#include "editor/model/scene/edit_data.h"

/// The game's mouse cursor: the standard arrow, or a cursor file.
struct MouseCursor {
    static constexpr CommandType kType = CMD_SETCURSOR;

    bool standard = true;
    FCString file;  ///< .cur or .ani

    static MouseCursor read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

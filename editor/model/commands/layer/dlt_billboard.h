// CMD_ENTERMASK, which makes a layer of a DLT animation and plays it there once.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

struct EnterMask {
    static constexpr CommandType kType = CMD_ENTERMASK;

    int layer = 83;
    int animation = 1;  ///< the DLT NNNN.dlt of the animation folder
    StoredPoint position;

    static EnterMask read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

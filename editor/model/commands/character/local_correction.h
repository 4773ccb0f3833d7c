// CMD_LOCALPOSCORRECT: a correction of where a character's body stands, good until the staging file ends.
#pragma once

#include "editor/model/scene/edit_data.h"

struct LocalPositionCorrection {
    static constexpr CommandType kType = CMD_LOCALPOSCORRECT;

    enum Mode { kClear = 0, kSet = 1, kRelease = 2, kApply = 3 };

    int mode = kSet;
    int characterId = 0;
    int body = 0;
    int x = 0;  ///< only when setting
    int y = 0;
    FCString name;  ///< for the summary only: the view name

    static LocalPositionCorrection read(const UxQuilletEditData& line);
    /// Setting no offset at all releases the correction.
    void write(UxQuilletEditData& line) const;
};

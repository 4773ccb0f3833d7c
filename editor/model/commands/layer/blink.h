// CMD_ENTERBLINK and CMD_LEAVEBLINK.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

struct EnterBlink {
    static constexpr CommandType kType = CMD_ENTERBLINK;

    struct Row {
        int layer = -1;  ///< -1: unused
        int shownOpacity = 0;
        int erasedOpacity = 0;
        int showTime = 0;
        int eraseTime = 0;
        int fadeInTime = 0;
        int fadeOutTime = 0;
        int delay = 0;
    };

    int objectId = 0;
    std::array<Row, 4> rows;

    static EnterBlink read(const UxQuilletEditData& line);
};

struct LeaveBlink {
    static constexpr CommandType kType = CMD_LEAVEBLINK;

    int objectId = 0;
    bool destroysLayers = false;

    static LeaveBlink read(const UxQuilletEditData& line);
};

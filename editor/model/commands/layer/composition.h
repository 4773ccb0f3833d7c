// CMD_STILL and CMD_ENTERSTILL, which compose layers into the event screen, and CMD_LEAVESTILL, which undoes that.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

/// CMD_STILL destroys the layers after composing them; CMD_ENTERSTILL hides them, so that CMD_LEAVESTILL can return.
struct Still {
    static constexpr char kUnused[] = "-1";

    CommandType type = CMD_STILL;
    /// From the first upwards, written as they are.
    std::array<FCString, 6> layers = {"", kUnused, kUnused, kUnused, kUnused, kUnused};

    /// A row after the first is in use with a layer of 0 or more.
    static bool inUse(const FCString& layer) { return layer.toInt() >= 0; }
    bool destroysLayers() const { return type == CMD_STILL; }

    static Still read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Returns to the screen before a temporary composition, within the present play only.
struct LeaveStill {
    static constexpr CommandType kType = CMD_LEAVESTILL;
    static constexpr int kNoCg = -1;

    bool restores = true;
    int time = 0;      ///< ms of the fade back; 0 when not restoring
    int cgId = kNoCg;  ///< an event CG that the restored screen shows instead

    static LeaveStill read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

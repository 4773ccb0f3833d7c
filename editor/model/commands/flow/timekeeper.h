// The commands of TimeKeepers: timers by which a scene keeps in step with music.
#pragma once

#include "editor/model/scene/edit_data.h"

struct TimeKeeperStart {
    static constexpr CommandType kType = CMD_TKSTART;

    int objectId = 0;
    bool interruptible = false;  ///< by a key
    FCString escapeScene;        ///< where the game goes when it is interrupted

    static TimeKeeperStart read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};

/// Waits until `start`, and puts 1 into a register until `end`. Times are in ms.
struct TimeKeeperCheck {
    static constexpr CommandType kType = CMD_TKCHECK;

    int objectId = 0;
    int start = 0;
    int end = -1;
    int resultRegister = -1;
    bool shownInMinutes = false;
    bool followsSkipBlock = false;

    static TimeKeeperCheck read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);

    bool hasEnd() const { return end != -1 && end != start; }
};

struct TimeKeeperControl {
    static constexpr CommandType kType = CMD_TKCONTROL;

    int objectId = 0;
    bool interruptible = false;

    static TimeKeeperControl read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};

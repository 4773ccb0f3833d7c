// CMD_INITFIRE and CMD_EXITFIRE.
#pragma once

#include <array>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

struct InitFire {
    static constexpr CommandType kType = CMD_INITFIRE;

    struct Flame {
        enum class Blend { Normal, Additive, RankMask, MaskOnly };

        int layer = -2;  ///< negative: unused
        StoredArea area;
        Blend blend = Blend::Normal;
        bool drawsMask = false;
        int frameTime = 120;
        int seedCount = 40;
        int seedWidth = 4;
        int seedHeight = 4;

        static void fields(auto& io, auto& self);
    };

    int objectId = 0;
    std::array<Flame, 3> flames;

    static InitFire read(const UxQuilletEditData& line);
};

struct ExitFire {
    static constexpr CommandType kType = CMD_EXITFIRE;

    int objectId = 0;
    int fadeTime = -1;  ///< -1: the layers stay

    static ExitFire read(const UxQuilletEditData& line);
};

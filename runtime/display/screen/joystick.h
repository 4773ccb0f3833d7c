// The state of a game pad, which the engine reads and keeps in the game screen.
#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <array>

struct FCJoystick {
    static constexpr int kNone = -1;

    int id = kNone;
    int centre = 0x8000;
    JOYCAPSA capabilities{};
    JOYINFOEX position{};
    std::array<int, 2> tuning{10 << 16, 5 << 16};  ///< 16.16 fixed point
    std::array<int, 6> state{};
};

// CMD_C_LEAVE and CMD_LEAVECHARACTERS.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

struct LeaveCharacter {
    static constexpr CommandType kType = CMD_C_LEAVE;

    enum Option : unsigned { kFadeWhileSliding = 0x1, kMoveAndFade = 0x2, kTileImage = 0x80, kDiscardFaces = 0x100 };

    int characterId = 0;
    int method = 0;  ///< for the sliding methods, the direction
    unsigned options = 0;
    int moveTime = -1;  ///< or that of the transition
    int fadeTime = -1;
    int interpolation = 0;
    FCString transitionImage;

    static LeaveCharacter read(const UxQuilletEditData& line);
};

struct LeaveCharacters {
    static constexpr CommandType kType = CMD_LEAVECHARACTERS;

    enum Option : unsigned {
        kDiscardOnly = 0x1,
        kComposeIntoCg = 0x2,
        kHasFadeTime = 0x80,
        kFadeTimeBits = 0x00FFFF00,
        kAllCharacters = 0x01000000,
        kDiscardFaces = 0x02000000,
    };

    unsigned options = 0;
    std::array<int, 5> characterIds{-1, -1, -1, -1, -1};  ///< -1: unused

    static LeaveCharacters read(const UxQuilletEditData& line);
};

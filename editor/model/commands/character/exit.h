// CMD_C_LEAVE and CMD_LEAVECHARACTERS.
#pragma once

#include <array>

#include "editor/model/commands/character/move.h"
#include "editor/model/scene/edit_data.h"

struct LeaveCharacter {
    static constexpr CommandType kType = CMD_C_LEAVE;
    static constexpr int kVersion = 2;

    enum Option : unsigned { kFadeWhileSliding = 0x1, kMoveAndFade = 0x2, kTileImage = 0x80, kDiscardFaces = 0x100 };
    /// The methods of the definitions that are stored in other ways.
    enum Method { kFadeOut = 9, kSlideOut = 26, kMoveFade = 252, kTransition = 254 };
    /// What a sliding method stores in place of its own code.
    enum Direction { kLeft = 31, kDown = 33, kRight = 35, kUp = 37 };

    int characterId = 0;
    int method = 0;  ///< for the sliding methods, the direction
    unsigned options = 0;
    int moveTime = -1;  ///< or that of the transition
    int fadeTime = -1;
    int interpolation = 0;
    FCString transitionImage;
    FCString characterName;  ///< for the summary only: the object name, "." and the view name

    static LeaveCharacter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);

    bool slides() const { return method >= kLeft && method <= kUp && method % 2 == 1; }
};

struct LeaveCharacters {
    static constexpr CommandType kType = CMD_LEAVECHARACTERS;
    static constexpr int kVersion = 1;
    static constexpr int kLongestFade = 0xFFFF;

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
    std::array<FCString, 5> names;                        ///< for the summary only

    static LeaveCharacters read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    /// -1 for the standard time.
    int fadeTime() const;
    /// Clamped to what the flag word holds; -1 gives the standard time.
    void setFadeTime(int time);
};

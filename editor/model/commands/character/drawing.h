// CMD_DEFDRAWCHARACTER, CMD_DRAWCHARACTER and CMD_CLEARCHARACTER: characters drawn on the layers of a drawing
// object, apart from those that stand in the scene.
#pragma once

#include <cstdint>

#include "editor/model/commands/character/exit.h"
#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Gives a drawing object its two layers, the first one and the next.
struct DefineDrawCharacter {
    static constexpr CommandType kType = CMD_DEFDRAWCHARACTER;

    int objectId = 0;
    int firstLayer = 0;

    /// Past the largest int for the largest first layer, which a typed number saturates to.
    static std::int64_t secondLayer(int first) { return std::int64_t{first} + 1; }

    static DefineDrawCharacter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct DrawCharacter {
    static constexpr CommandType kType = CMD_DRAWCHARACTER;
    /// In place of a position code.
    static constexpr int kAtPoint = -12346;
    static constexpr int kFadeIn = 9;

    int objectId = 0;
    int characterId = 0;
    int body = 0;
    int face = 0;
    int position = kNotGiven;
    StoredPoint point;  ///< at kAtPoint only
    int method = kFadeIn;
    int time = -1;  ///< of a fade; -1 the standard one

    // For the summary only.
    FCString characterName;  ///< the view name
    FCString positionText;   ///< the position code in words

    static DrawCharacter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct ClearCharacter {
    static constexpr CommandType kType = CMD_CLEARCHARACTER;

    enum Option : unsigned { kFadeWhileSliding = 0x1, kTileImage = 0x80 };
    /// The methods are those with which a character leaves, stored in the same ways.
    using Method = LeaveCharacter::Method;
    using Direction = LeaveCharacter::Direction;
    static constexpr int kSlideAmount = 255;
    static constexpr int kMoveFadeAmount = 80;

    int objectId = 0;
    unsigned options = 0;
    int method = LeaveCharacter::kFadeOut;  ///< for the sliding methods, the direction
    int time = -1;                          ///< -1 the standard one
    int interpolation = 0;
    int moveAmount = 0;
    FCString transitionImage;
    FCString methodName;  ///< for the summary only: the name of the method's definition

    bool slides() const { return method >= LeaveCharacter::kLeft && method <= LeaveCharacter::kUp && method % 2 == 1; }
    /// The code of the definition, also for a direction.
    int methodCode() const;

    static ClearCharacter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

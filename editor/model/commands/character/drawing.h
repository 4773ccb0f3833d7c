// CMD_DRAWCHARACTER and CMD_CLEARCHARACTER.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Shows a character on the layers of a drawing object, apart from those that stand in the scene.
struct DrawCharacter {
    static constexpr CommandType kType = CMD_DRAWCHARACTER;
    /// In place of a position code.
    static constexpr int kAtPoint = -12346;

    int objectId = 0;
    int characterId = 0;
    int body = 0;
    int face = 0;
    int position = kNotGiven;
    StoredPoint point;
    int method = 0;
    int time = -1;

    static DrawCharacter read(const UxQuilletEditData& line);
};

struct ClearCharacter {
    static constexpr CommandType kType = CMD_CLEARCHARACTER;

    enum Option : unsigned { kFadeWhileSliding = 0x1, kTileImage = 0x80 };

    int objectId = 0;
    unsigned options = 0;
    int method = 0;  ///< for the sliding methods, the direction
    int time = -1;
    int interpolation = 0;
    int moveAmount = 0;
    FCString transitionImage;

    static ClearCharacter read(const UxQuilletEditData& line);
};

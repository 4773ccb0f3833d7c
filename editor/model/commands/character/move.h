// CMD_C_MOVE, CMD_PREPAREMOVECHARACTERS and CMD_EXECMOVECHARACTERS.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

struct MoveCharacter {
    static constexpr CommandType kType = CMD_C_MOVE;

    int characterId = 0;
    int time = 0;
    int interpolation = 0;
    bool relative = false;
    bool isVirtual = false;
    bool byCoordinates = false;
    int position = 0;  ///< a position code, or x
    int y = 0;

    static MoveCharacter read(const UxQuilletEditData& line);
};

/// One character's part in a move of several; also all that a CMD_PREPAREMOVECHARACTERS line holds.
struct CharacterMove {
    static constexpr CommandType kType = CMD_PREPAREMOVECHARACTERS;

    int characterId = -1;  ///< -1: unused
    int position = 0;
    int interpolation = 0;
    int time = 0;

    static CharacterMove read(const UxQuilletEditData& line);
};

struct MoveCharacters {
    static constexpr CommandType kType = CMD_EXECMOVECHARACTERS;
    /// The `param` of a line that holds moves of its own, beside starting the prepared ones.
    static constexpr int kLayoutWithMoves = 17;

    bool asynchronous = false;
    std::array<CharacterMove, 4> moves;

    static MoveCharacters read(const UxQuilletEditData& line);
};

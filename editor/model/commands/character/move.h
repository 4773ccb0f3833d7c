// CMD_C_MOVE, CMD_PREPAREMOVECHARACTERS, CMD_EXECMOVECHARACTERS and CMD_EXITMOVECHARACTERS.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

/// How a summary names a character and the place it goes to. Lines do not store these.
struct SummaryLabel {
    FCString name;   ///< the view name
    FCString place;  ///< a position code in words
};

struct MoveCharacter {
    static constexpr CommandType kType = CMD_C_MOVE;
    static constexpr int kStandardTime = 500;

    int characterId = 0;
    int time = kStandardTime;
    int interpolation = 0;
    bool relative = false;
    bool isVirtual = false;  ///< only to a position code
    bool byCoordinates = false;
    int position = 0;  ///< a position code, or x
    int y = 0;         ///< only with coordinates
    SummaryLabel label;

    static MoveCharacter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// One character's part in a move of several; also all that a CMD_PREPAREMOVECHARACTERS line holds.
struct CharacterMove {
    static constexpr CommandType kType = CMD_PREPAREMOVECHARACTERS;
    static constexpr int kUnused = -1;
    static constexpr int kStandardPosition = 4;

    int characterId = kUnused;
    int position = 0;
    int interpolation = 0;  ///< -1 when none was chosen
    int time = 0;
    SummaryLabel label;  ///< `name` is empty for an id that no character has

    static CharacterMove read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct MoveCharacters {
    static constexpr CommandType kType = CMD_EXECMOVECHARACTERS;
    /// The `param` of a line that holds moves of its own, beside starting the prepared ones.
    static constexpr int kLayoutWithMoves = 17;
    static constexpr int kNoELine = -1;

    bool asynchronous = false;
    std::array<CharacterMove, 4> moves;
    int eLine = kNoELine;  ///< kept as the line's `flags`

    static MoveCharacters read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Ends the group move that CMD_EXECMOVECHARACTERS started.
struct EndCharacterMoves {
    static constexpr CommandType kType = CMD_EXITMOVECHARACTERS;

    bool waits = false;  ///< for the moves to end, instead of ending them at once

    static EndCharacterMoves read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

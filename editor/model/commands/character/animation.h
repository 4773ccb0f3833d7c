// CMD_CTRLCHARAANIME: the animation sequence of one part of a standing character.
#pragma once

#include "editor/model/commands/character/move.h"

struct CharacterAnimation {
    static constexpr CommandType kType = CMD_CTRLCHARAANIME;
    static constexpr int kVersion = 1;

    /// The parts whose sequences can be set, as lines store them.
    enum Target { kNoTarget = -1, kBody = 0, kBackArea = 1, kEyes = 3, kMouth = 4, kFrontArea = 5 };
    enum Option : unsigned { kLoops = 0x1, kStops = 0x100, kDefined = 0x200, kPrevious = 0x400, kLoadBits = 0xF000 };
    /// What the character shows when a saved game is loaded.
    enum class Load { Nothing, Pattern, LastPattern, Sequence };

    int characterId = 0;
    int target = kBody;
    unsigned options = kLoops | kDefined;  ///< without the load bits
    Load load = Load::Nothing;
    FCString sequence;     ///< when none of kStops, kDefined and kPrevious is set
    FCString loadPattern;  ///< what `load` shows
    FCString name;         ///< for the summary only: the view name

    static CharacterAnimation read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    bool hasOwnSequence() const { return (options & (kStops | kDefined | kPrevious)) == 0; }
};

/// "A.0[..]" for the last pattern of the sequence, named by its last letter; empty without one.
FCString lastPatternOf(const FCString& sequence);

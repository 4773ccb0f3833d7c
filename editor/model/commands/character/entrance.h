// CMD_C_ENTER and CMD_ENTERCHARACTERS.
#pragma once

#include <array>

#include "editor/model/commands/character/move.h"
#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// How one character is to stand. The commands for several characters have a row of these.
struct CharacterPose {
    static constexpr int kUnused = -1;
    /// In place of a body, where a command lets characters both enter and leave.
    static constexpr int kLeaves = -1;

    enum class Attribute { None = -1, Discard, Monotone, Translucent };

    int characterId = kUnused;
    int body = 0;
    int face = 0;
    int position = kNotGiven;  ///< a position code
    Attribute attribute = Attribute::None;
    int attributeValue = kNotGiven;  ///< the colour or the opacity
    StoredPoint correction{kNotGiven, kNotGiven};

    static void fields(auto& io, auto& self) {
        io(self.characterId, self.body, self.face, self.position, self.attribute, self.attributeValue, self.correction);
    }
};

using CharacterPoses = std::array<CharacterPose, 6>;

struct EnterCharacter {
    static constexpr CommandType kType = CMD_C_ENTER;
    static constexpr int kVersion = 2;
    /// This command tells its layouts apart by `flags`, which counts their fields.
    static constexpr unsigned kLayoutWithAttribute = 9;
    static constexpr unsigned kLayoutWithCorrection = 11;
    static constexpr int kFadeIn = 9;
    /// Moves in from `methodValue`, a position code, over `moveTime`.
    static constexpr int kMoveAndFade = 252;
    static constexpr int kStandardMoveTime = 300;
    /// The line keeps the move time in 16 bits.
    static constexpr int kLongestMoveTime = 0xFFFF;
    static constexpr int kSearchFromBack = -1;
    static constexpr int kSearchFromFront = -2;
    static constexpr int kLastVirtualLayer = 3;

    CharacterPose pose;
    int method = kFadeIn;
    int moveTime = 0;
    int virtualLayer = kSearchFromBack;  ///< or one of 0 to kLastVirtualLayer
    int methodValue = -1;                ///< the fade time, the start position or the opacity
    /// The character whose place this one takes, in place of a position, or CharacterPose::kUnused.
    int replacedCharacter = CharacterPose::kUnused;
    FCString characterName;  ///< for the summary only: the object name, "." and the view name

    static EnterCharacter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct EnterCharacters {
    static constexpr CommandType kType = CMD_ENTERCHARACTERS;
    static constexpr int kVersion = 3;

    enum Option : unsigned { kCutIn = 0x1, kSnapshotCover = 0x2, kAllLeaveFirst = 0x40, kSlideFromCentre = 0x80 };

    unsigned options = 0;
    CharacterPoses poses;
    int snapshotLayer = -1;
    FCString snapshotList;
    int snapshotFadeTime = 0;
    std::array<SummaryLabel, 6> labels;

    static EnterCharacters read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

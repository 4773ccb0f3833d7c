// CMD_CORRECTCHARACTER and CMD_SETCOLORFILTER: how standing characters are shown, without drawing anything.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Sets or deletes a character's temporary correction and focus point, in the database or on the stage.
struct CorrectCharacter {
    static constexpr CommandType kType = CMD_CORRECTCHARACTER;
    static constexpr int kAllBodies = kNotGiven;

    enum Operation : unsigned {
        kCorrects = 0x1,
        kFocuses = 0x2,
        kResetsCorrection = 0x100,
        kResetsFocus = 0x200,
        kSets = 0x10000,
        kDeletes = 0x20000,
        kClearsDatabase = 0x40000,
        kInDatabase = 0x400000,
        kOnStage = 0x800000,
    };

    int characterId = 0;
    int body = kAllBodies;
    unsigned operation = kSets | kInDatabase | kOnStage;
    StoredPoint correction;
    StoredPoint focus{kNotGiven, kNotGiven};
    FCString characterName;  ///< for the summary only: the view name

    static CorrectCharacter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// The colour that is blended into every standing character.
struct SetColorFilter {
    static constexpr CommandType kType = CMD_SETCOLORFILTER;
    static constexpr unsigned kAppliesOnStage = 0x1;

    unsigned options = 0;
    int colour = 0;       ///< 0xRRGGBB
    int ratio = 0;        ///< out of 256; 0 removes the filter
    FCString colourText;  ///< for the summary only: RRGGBB as typed

    static SetColorFilter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

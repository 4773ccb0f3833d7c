// CMD_CREATECHARACTER and CMD_DEFCHARACTER.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Makes a character known to the scene under its view name.
struct CreateCharacter {
    static constexpr CommandType kType = CMD_CREATECHARACTER;

    struct Address {
        FCString prefix;
        FCString word;
        FCString suffix;

        static void fields(auto& io, auto& self) { io(self.prefix, self.word, self.suffix); }
    };

    int characterId = 0;  ///< a reader looks the name up again
    int bodyCount = 1;
    bool hasVoice = false;
    FCString name;
    FCString familyName;
    FCString givenName;
    FCString familyNameReading;
    FCString givenNameReading;
    Address formOfAddress;  ///< kept from older projects; no longer edited
    Address call;

    static CreateCharacter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};

/// Defines one body of a character.
struct DefineCharacter {
    static constexpr CommandType kType = CMD_DEFCHARACTER;
    static constexpr int kVersion = 1;
    static constexpr int kNoGroup = -1;

    int characterId = 0;
    int bodyId = 0;
    int blockId = 0;
    int groupId = kNoGroup;
    StoredPoint correction;  ///< y is the picture's lowest row that is shown, counted from its bottom
    StoredPoint focus{kNotGiven, kNotGiven};
    FCString definition;     ///< what the tool that cuts the standing pictures wrote; it may hold commas
    FCString characterName;  ///< for the summary only: the view name

    bool hasCorrection() const { return correction != StoredPoint{}; }
    bool hasFocus() const { return focus != StoredPoint{kNotGiven, kNotGiven}; }

    static DefineCharacter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

// CMD_CREATECHARACTER and CMD_DEFCHARACTER.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

struct CreateCharacter {
    static constexpr CommandType kType = CMD_CREATECHARACTER;

    struct Address {
        FCString prefix;
        FCString word;
        FCString suffix;

        static void fields(auto& io, auto& self) { io(self.prefix, self.word, self.suffix); }
    };

    int characterId = 0;
    int bodyCount = 0;
    bool hasVoice = false;
    FCString name;
    FCString familyName;
    FCString givenName;
    FCString familyNameReading;
    FCString givenNameReading;
    Address formOfAddress;
    Address call;

    static CreateCharacter read(const UxQuilletEditData& line);
};

/// Defines one body of a character.
struct DefineCharacter {
    static constexpr CommandType kType = CMD_DEFCHARACTER;

    int characterId = 0;
    int bodyId = 0;
    int blockId = 0;
    int groupId = -1;
    StoredPoint correction;  ///< y is the picture's lowest row that is shown, counted from its bottom
    StoredPoint focus{kNotGiven, kNotGiven};
    FCString definition;

    static DefineCharacter read(const UxQuilletEditData& line);
};

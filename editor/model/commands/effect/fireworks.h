// CMD_INITFIREWORKS: shells that burst into glowing chips, with the texts that describe one shell and its chips.
#pragma once

#include <array>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// How a group of a shell's chips flies and shines: the text of one row of a fireworks definition.
struct FireChip {
    static constexpr char kSeparator = '#';
    static constexpr unsigned kPatternBits = 0xF00;
    static constexpr unsigned kPaletteBits = 0x30000;
    static constexpr unsigned kGravityBits = 0x3000000;
    static constexpr int kUserSequence = 5;  ///< the pattern option that plays `sequenceId`

    int firstChip = 0;
    int chipCount = 0;
    int paletteLine = 0;  ///< 0-15: the palette's entries 16n to 16n+15
    int lifeTime = 25;    ///< about 1 per 0.1 s
    int lifeTimeJitter = 10;
    int blur = 1;          ///< after-images, 1-12
    StoredPoint emission;  ///< from the shell's centre
    int speed = 0;
    int speedJitter = 30;
    int angle = 0;  ///< 0 to the right, counter-clockwise
    int angleJitter = 360;
    int pattern = 0;        ///< 0-5, in the bits of kPatternBits
    int paletteChange = 0;  ///< 0-2
    int gravity = 0;        ///< 0-2
    int sequenceId = -1;    ///< 0-7 with kUserSequence

    static FireChip parse(TextView text);
    FCString text() const;
};

/// One shell: the text of a definition row of the preparation.
struct FireworksDefinition {
    static constexpr char kSeparator = ';';
    static constexpr int kChipRows = 12;
    static constexpr int kRandomStart = -12345;

    int index = 0;         ///< -1: discarded
    FCString paletteFile;  ///< empty: the standard palette
    int chipCount = 0;
    StoredPoint start{kRandomStart, kRandomStart};
    int downDirection = 0;                  ///< 0-359, counter-clockwise from the screen's bottom
    int sound = 0;                          ///< a sound row of the preparation, -1 silent
    std::array<FCString, kChipRows> chips;  ///< FireChip texts; empty: unused

    /// "-1" and an empty text are a new definition.
    static bool isDefined(TextView text);
    static FireworksDefinition parse(TextView text);
    FCString text() const;
};

struct InitFireworks {
    static constexpr CommandType kType = CMD_INITFIREWORKS;
    static constexpr int kRows = 8;

    int objectId = 0;
    int firstLayer = 0;  ///< and one more for each firework after the first
    int count = 1;       ///< 1-8 fireworks in the air at once
    int opacity = 0;     ///< 0-16
    StoredArea display;
    StoredArea birth;                       ///< where shells appear
    std::array<FCString, kRows> sequences;  ///< pattern ids joined by "."; empty: undefined
    int firstChannel = 0;
    std::array<int, kRows> sounds;            ///< sound-effect ids, -1 undefined
    std::array<FCString, kRows> definitions;  ///< FireworksDefinition texts; empty: undefined
    int eLine = 0;                            ///< kept as the line's `flags`

    InitFireworks() { sounds.fill(-1); }
    /// A sequence or definition that starts with a negative number is read as undefined.
    static bool readsUndefined(TextView text);
    static InitFireworks read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

// CMD_MANPU and CMD_CLEARMANPU: emotion marks, small pictures that stand at a place relative to a layer, as a rule
// that of a character.
#pragma once

#include "editor/model/scene/edit_data.h"

struct Manpu {
    static constexpr CommandType kType = CMD_MANPU;
    static constexpr int kStandardUnitTime = 80;

    int layer = 0;   ///< older lines stored a character id, whose layer this is
    int sprite = 0;  ///< the larger, the further in front
    int mark = 0;
    int block = 0;  ///< the size class, that of the character's block
    int x = 0;      ///< relative to the layer
    int y = 0;
    int unitTime = kStandardUnitTime;  ///< ms a frame of an animated mark

    /// The mark's picture without folder and extension, such as "102a".
    FCString fileName() const;

    static Manpu read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct ClearManpu {
    static constexpr CommandType kType = CMD_CLEARMANPU;
    static constexpr int kAll = -1;

    int layer = kAll;
    int sprite = kAll;  ///< of the layer

    static ClearManpu read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

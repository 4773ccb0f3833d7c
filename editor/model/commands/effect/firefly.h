// CMD_INITFIREFLY and CMD_PREPAREFIREFLY: small lights that fly about the screen, each on a layer of its own.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// The effect object and the area in which its lights may fly.
struct InitFirefly {
    static constexpr CommandType kType = CMD_INITFIREFLY;
    static constexpr int kWholeView = -1;  ///< as a width or height

    int objectId = 0;
    StoredArea area{0, 0, kWholeView, kWholeView};  ///< a light whose corner leaves it is made anew
    int eLine = 0;                                  ///< kept as the line's `flags`

    static InitFirefly read(const UxQuilletEditData& line);
    /// A width or height of 0 is stored as the view's.
    void write(UxQuilletEditData& line) const;
};

/// One kind of light for an effect object.
struct PrepareFirefly {
    static constexpr CommandType kType = CMD_PREPAREFIREFLY;
    static constexpr int kNoStart = -12345;

    int objectId = 0;
    int kind = 0;
    int firstLayer = 0;
    int lastLayer = 0;  ///< the lights use the layers from the first to this one
    bool additive = true;
    FCString patternFile;
    int patternCount = 0;
    FCString sequence;    ///< as typed; empty is stored as "-1"
    int frameTime = 120;  ///< ms an animation step lasts
    int step = 8;         ///< distance moved in a step
    StoredPoint start{kNoStart, kNoStart};
    int opacity = 16;  ///< 0-16
    int fadeInTime = 0;
    int fadeOutTime = 0;

    static PrepareFirefly read(const UxQuilletEditData& line);
    /// The smaller layer is stored first.
    void write(UxQuilletEditData& line) const;
};

// CMD_ENTERTRANSFORM, which moves and scales a full-colour layer to a final area.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

struct EnterTransform {
    static constexpr CommandType kType = CMD_ENTERTRANSFORM;
    /// As the width and height of an area: the picture's own size, which undoes the transform.
    static constexpr int kPictureSize = -1;
    /// As the width and height of an area: the size in use when the command runs, so that the layer only moves.
    static constexpr int kCurrentSize = -12345;

    /// A line tells a given area by the low bit; both are written.
    enum Flag : unsigned {
        kHasSource = 0x1,
        kHasView = 0x2,
        kSourceMarks = 0x101,
        kViewMarks = 0x202,
        kNoFinalQuality = 0x2000,
        kAlwaysQuality = 0x4000,
        kAsynchronous = 0x8000,
        kKeepsSourceAspect = 0x10000,
        kKeepsViewAspect = 0x20000,
    };

    struct Area {
        bool given = false;
        bool keepsAspect = false;
        StoredArea area;  ///< written as 0, 0, 0, 0 when not given
    };

    int objectId = 0;
    int layer = 0;
    int time = 0;   ///< ms
    int delay = 0;  ///< ms before the transform starts
    int interpolation = 0;
    bool asynchronous = false;
    bool alwaysQuality = false;
    bool noFinalQuality = false;  ///< dropped with alwaysQuality
    Area source;
    Area view;
    int eLine = -1;  ///< kept as the line's `flags`

    static EnterTransform read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    unsigned flagWord() const;
};

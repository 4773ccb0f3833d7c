// CMD_PREPAREMIRROR, CMD_EXECMIRROR and CMD_EXITMIRROR, which copy an area of a layer onto mirror layers, and
// CMD_LEAVETRANSFORM, which ends a layer's transform.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Prepares a transfer of the mirror object. The object outlives its layers, until CMD_EXITMIRROR.
struct PrepareMirror {
    static constexpr CommandType kType = CMD_PREPAREMIRROR;
    /// At the destination's x or y: the source layer's.
    static constexpr int kSourcePosition = -12345;

    enum Flag : unsigned {
        kCopiesMask = 0x1,
        kSetsPalette = 0x2,
        kFlipsVertically = 0x40,
        kFlipsHorizontally = 0x80,
        kScaledDestination = 0x8000,  ///< the destination's width and height are factors N: N times, or 1/-N
    };

    int objectId = 0;
    int sourceLayer = 0;
    int destinationLayer = 0;
    unsigned flags = kCopiesMask | kSetsPalette;
    StoredArea destination;  ///< a width or height of 0: the source's
    StoredArea source;       ///< a width of 0: the whole layer
    int opacity = 0;         ///< of a destination that is made, 0 to 16

    static PrepareMirror read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Starts the transfers of a mirror object.
struct ExecMirror {
    static constexpr CommandType kType = CMD_EXECMIRROR;

    int objectId = 0;
    int eLine = -1;

    static ExecMirror read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct ExitMirror {
    static constexpr CommandType kType = CMD_EXITMIRROR;

    int objectId = 0;
    bool destroysDestinations = false;

    static ExitMirror read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct LeaveTransform {
    static constexpr CommandType kType = CMD_LEAVETRANSFORM;

    int objectId = 0;
    bool waits = false;     ///< for the transform to end by itself
    bool corrects = false;  ///< moves to the final position when it is ended early
    int time = 0;           ///< ms of the correction
    int interpolation = 0;  ///< of the correction

    static LeaveTransform read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

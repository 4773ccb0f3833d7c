// The commands that start and end DLT animations.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// CMD_VIEWANIMATION, which waits for the end, and CMD_ENTERANIMATION.
struct PlayAnimation {
    enum Option : unsigned {
        kToAlpha = 0x1,
        kToClipper = 0x2,
        kToExtensionArea = 0x4,
        kStartsFromSnapshot = 0x20,
        kRegionIsMask = 0x40,
        kAlpha256 = 0x80,
        kAdditive = 0x100,
    };

    bool waits = false;
    int objectId = 0;
    bool byFileName = false;
    FCString source;  ///< a DLT id or a file
    int target = -1;  ///< a layer or a clipper
    int opacity = 16;
    int fadeInTime = 0;
    StoredArea area{0, 0, -1, -1};
    int transparentColour = -2;
    int frameTime = -1;  ///< -1: the animation's own
    int eraseTime = -1;  ///< -1: the layer stays
    unsigned options = 0;
    FCString proxy;  ///< shown while skipping: a file, "-1" the DLT's namesake, "-2" zeros, "-3" 0xFF
    FCString regionFile;
    FCString links = "0";

    static PlayAnimation read(const UxQuilletEditData& line);

    bool playsOnLayer() const { return target >= 0 && !(options & (kToClipper | kToExtensionArea)); }
};

struct InitAnimation {
    static constexpr CommandType kType = CMD_INITANIMATION;

    int objectId = 0;
    int dltId = 0;
    int layer = -1;  ///< -1: the event screen
    StoredArea area{0, 0, -1, -1};
    int transparentColour = -2;
    int frameTime = -1;

    static InitAnimation read(const UxQuilletEditData& line);
};

struct LeaveAnimation {
    static constexpr CommandType kType = CMD_LEAVEANIMATION;

    int objectId = 0;
    int fadeTime = -1;  ///< -1: the layer stays
    bool waits = false;

    static LeaveAnimation read(const UxQuilletEditData& line);
};

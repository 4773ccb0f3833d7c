// The commands that zoom the event screen.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// CMD_CLIP, which waits for the end, and CMD_ENTERCLIP.
struct Clip {
    enum Option : unsigned {
        kHighQualityEnd = 0x1,
        kTurnLeft = 0x10,
        kTurnRight = 0x20,
        kFlipVertically = 0x400,
        kFlipHorizontally = 0x800,
        kRelative = 0x100000,
    };

    static constexpr int kUsualTime = 500;

    bool waits = true;  ///< CMD_CLIP; else CMD_ENTERCLIP on the e-line
    int eLine = -1;
    StoredArea area{0, 0, 640, 480};  ///< what is kNotGiven stays as it is
    int time = kUsualTime;
    int blur = 0;
    int interpolation = 0;
    unsigned options = 0;

    static Clip read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct LeaveClip {
    static constexpr CommandType kType = CMD_LEAVECLIP;

    bool forced = false;
    bool movesToEnd = false;
    StoredArea area;  ///< without a width: where the clip was going
    int time = 0;
    int blur = 0;
    int interpolation = 0;
    bool highQualityEnd = true;

    static LeaveClip read(const UxQuilletEditData& line);
    /// Without `movesToEnd` the move's time, blur and acceleration are stored as 0.
    void write(UxQuilletEditData& line) const;
};

/// Ends the zoom of the whole view.
struct LeaveClipView {
    static constexpr CommandType kType = CMD_LEAVECLIPVIEW;

    bool waits = false;
    bool corrects = false;  ///< a forced end moves to the final place, in this time and way
    int time = 0;
    int interpolation = 0;

    static LeaveClipView read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

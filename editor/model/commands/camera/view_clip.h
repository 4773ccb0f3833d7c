// CMD_ENTERCLIPVIEW, which zooms the view below a boundary layer.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Zooms to an area of the view, or follows a character's point of interest, with or without the camera.
struct EnterClipView {
    static constexpr CommandType kType = CMD_ENTERCLIPVIEW;
    static constexpr int kVersion = 1;
    static constexpr int kUsualTime = 500;

    enum Mode : unsigned {
        kAsynchronous = 0x1,
        kFromWholeView = 0x2,
        kFollows = 0x4,
        kFollowsWithCamera = 0x8,
        kResetsInterest = 0x10,
    };

    unsigned mode = 0;
    int eLine = -1;
    int time = kUsualTime;
    int boundaryLayer = 600;  ///< the layers below it are zoomed
    int acceleration = 0;
    /// In a follow mode x is the character and y the zoom ratio as a fixed-point number (0: the camera's).
    StoredArea area{0, 0, 800, 600};
    StoredPoint interest{kNotGiven, kNotGiven};  ///< a temporary point of interest of a follow mode
    FCString characterName;                      ///< for the summary only

    bool follows() const { return mode & (kFollows | kFollowsWithCamera); }

    static EnterClipView read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

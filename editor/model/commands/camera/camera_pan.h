// The commands that apply a camera and pan it.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Moves the camera to a viewpoint, or to a character's point of interest, over a time.
struct EnterCamera {
    static constexpr CommandType kType = CMD_ENTERCAMERA;
    static constexpr int kUsualTime = 300;

    enum Mode : unsigned { kAsynchronous = 0x1, kFollows = 0x2 };

    unsigned mode = 0;
    int eLine = -1;
    /// Relative to the view without a camera; kNotGiven keeps a coordinate. With kFollows, x is the character.
    StoredPoint viewpoint;
    int time = kUsualTime;
    int acceleration = 0;
    FCString characterName;  ///< for the summary only

    static EnterCamera read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Starts applying one of the cameras. The e-line only marks the lines that it affects.
struct SetCamera {
    static constexpr CommandType kType = CMD_SETCAMERA;
    static constexpr int kVersion = 1;
    static constexpr int kUsualTime = 300;
    static constexpr int kNoCharacter = -1;

    enum Option : unsigned { kTransition = 0x1, kUncorrectedStart = 0x2, kKeepsBackgroundSize = 0x4 };

    int camera = 0;
    unsigned options = kTransition;
    int characterId = kNoCharacter;  ///< followed at the initial position
    int time = kUsualTime;           ///< of the transition
    int acceleration = 0;
    StoredPoint start;  ///< the background's start at the initial position, with kUncorrectedStart
    int eLine = -1;
    FCString characterName;  ///< for the summary only

    static SetCamera read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

// The hand-held camera: a clip rectangle that keeps moving in random steps inside a larger area.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// What the start and the control of a running camera share.
struct HandycamMotion {
    enum Option : unsigned {
        kMainAxisY = 0x1,
        kReturns = 0x2,  ///< back on the initial clip rectangle at the end
        kReflects = 0x4,
        kFlipsVertically = 0x8,
        kFlipsHorizontally = 0x10,
        kTakesCurrentClip = 0x20,
    };

    StoredArea clip;   ///< shown over the whole screen when the camera starts
    StoredArea valid;  ///< where the clip may move
    int mainMin = 0;
    int mainMax = 0;
    int subMin = 0;
    int subMax = 0;
    int timeMin = 0;
    int timeMax = 0;
    int acceleration = 0;
    int blur = 0;
    unsigned options = kReflects;

    bool clipIsInside() const;
    FCString summary() const;
    static void fields(auto& io, auto& self) {
        io(self.clip, self.valid, self.mainMin, self.mainMax, self.subMin, self.subMax, self.timeMin, self.timeMax,
           self.acceleration, self.blur);
    }
};

struct EnterHandycam {
    static constexpr CommandType kType = CMD_ENTERHANDYCAM;

    int eLine = -1;
    HandycamMotion motion;

    static EnterHandycam read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_CTRLHANDYCAM that changes the motion of the running camera.
struct ControlHandycam {
    static constexpr CommandType kType = CMD_CTRLHANDYCAM;
    static constexpr unsigned kOptions =
        HandycamMotion::kMainAxisY | HandycamMotion::kReturns | HandycamMotion::kReflects;

    HandycamMotion motion;
    int returnTime = 500;
    int returnAcceleration = 0;

    static ControlHandycam read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_CTRLHANDYCAM that replaces the picture of the running camera.
struct DrawHandycam {
    static constexpr CommandType kType = CMD_CTRLHANDYCAM;

    int cgId = 0;
    StoredArea area;  ///< no width: the whole CG

    static DrawHandycam read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// The first field of a CMD_CTRLHANDYCAM of the newer layout.
enum class HandycamControlForm { Motion, Picture };
inline constexpr int kHandycamFormVersion = 1;

struct LeaveHandycam {
    static constexpr CommandType kType = CMD_LEAVEHANDYCAM;

    bool stops = false;  ///< with a stop time, which the camera does not use yet
    int stopTime = 0;
    int blur = 0;
    int acceleration = 0;

    static LeaveHandycam read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

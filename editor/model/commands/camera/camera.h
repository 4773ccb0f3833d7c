// The commands that create, set, pan, clear and destroy a camera, and link it to the speaking character.
#pragma once

#include <optional>

#include "editor/model/scene/edit_data.h"

/// Rates and zoom ratios are kept as lines store them: the value times 1024, truncated.
inline constexpr int kFixedOne = 1024;
int toFixed(double value);
double fromFixed(int stored);
/// What a line stores for a ratio typed as a decimal number, with blanks around it; none for a text that is no such
/// number, or whose stored value an int cannot hold.
std::optional<int> typedFixed(TextView text);

struct CreateCamera {
    static constexpr CommandType kType = CMD_CREATECAMERA;

    int id = 0;
    int moveTime = 300;  ///< ms, also of automatic pans
    bool recoils = false;
    int limitTime = 0;   ///< ms: only pans this short recoil
    int recoilTime = 0;  ///< ms of one spring-back
    int recoil = 0;      ///< pixels
    int decay = 0;       ///< 2 or more
    int boundaryLayer = 600;

    static CreateCamera read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// The rates of a range of layers.
struct PrepareCamera {
    static constexpr CommandType kType = CMD_PREPARECAMERA;
    static constexpr int kVersion = 2;

    enum class Target { Any, EventScreen, Back, Middle, Front, CloseUp };
    /// A first layer that the line reads back as the event screen, whatever the target was.
    static constexpr int kEventScreenLayer = -1;
    struct Rates {
        int x = kFixedOne;
        int y = kFixedOne;
        int zoom = 0;

        bool operator==(const Rates&) const = default;
    };

    int id = 0;
    int acceleration = 0;
    bool synchronised = true;
    bool withoutRange = true;  ///< every layer takes the start rates
    bool deletes = false;
    Target target = Target::Any;
    int startLayer = 0;
    int endLayer = 0;
    Rates start;
    Rates end;

    /// The layer of a character target, or -1.
    static int characterLayer(Target target);

    static PrepareCamera read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct LeaveCamera {
    static constexpr CommandType kType = CMD_LEAVECAMERA;

    bool waits = true;
    bool corrects = false;  ///< a forced end moves to where the pan was going

    static LeaveCamera read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct DestroyCamera {
    static constexpr CommandType kType = CMD_DESTROYCAMERA;

    int id = 0;
    bool cleansUp = true;

    static DestroyCamera read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Ends the use of the cameras.
struct ClearCamera {
    static constexpr CommandType kType = CMD_CLEARCAMERA;

    bool cleansUp = true;          ///< the screen moves to where no camera is
    bool resetsLogically = false;  ///< without cleaning up: the present position becomes (0,0)
    int time = 0;
    int interpolation = 0;

    static ClearCamera read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct EnterMessageLink {
    static constexpr CommandType kType = CMD_ENTERMESLINK;

    int eLine = -1;
    bool viewClipFollows = false;

    static EnterMessageLink read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct LeaveMessageLink {
    static constexpr CommandType kType = CMD_LEAVEMESLINK;

    static LeaveMessageLink read(const UxQuilletEditData&) { return {}; }
    void write(UxQuilletEditData& line) const;
};

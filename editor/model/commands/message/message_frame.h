// The commands that set up the message frame and the mark that waits for a key.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// In place of a time: the one that the player has set.
constexpr int kStandardFrameTime = -1;

/// Chooses the frame in which messages are printed.
struct SetMessageFrame {
    static constexpr CommandType kType = CMD_SETMESSAGEFRAME;
    static constexpr int kVersion = 3;

    FCString frame = "0";  ///< a number or an expression
    int hideTime = 0;      ///< of the frame that is showing
    int showTime = kStandardFrameTime;

    static SetMessageFrame read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);
};

/// Shows or hides the frame.
struct FrameView {
    static constexpr CommandType kType = CMD_FRAMEVIEW;

    bool shows = true;
    int fadeTime = 0;

    static FrameView read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Switches the on-screen controls.
struct ControlView {
    static constexpr CommandType kType = CMD_CTRLVIEW;

    bool shows = true;

    static ControlView read(const UxQuilletEditData& line) { return {line.param != 0}; }
    void write(UxQuilletEditData& line) const;
};

struct ClearMessage {
    static constexpr CommandType kType = CMD_CLEARMESSAGE;
    static constexpr int kVersion = 1;

    bool clearsName = false;
    bool clearsGroupedWindow = false;
    int fadeTime = 400;

    static ClearMessage read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);
};

/// Hides the frame until a `LeaveTempHideFrame`.
struct EnterTempHideFrame {
    static constexpr CommandType kType = CMD_ENTERTEMPHIDEFRAME;
    static constexpr int kCutOut = 0;
    static constexpr int kSnapshot = -1;

    bool cancelsSkip = false;
    bool clearsMessage = false;
    bool hidesGadgets = false;
    int time = kCutOut;

    static EnterTempHideFrame read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};

struct LeaveTempHideFrame {
    static constexpr CommandType kType = CMD_LEAVETEMPHIDEFRAME;
    static constexpr int kVersion = 1;

    int time = 0;

    static LeaveTempHideFrame read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Chooses the animation that is shown while the game waits for a key.
struct SetHitWaitMark {
    static constexpr CommandType kType = CMD_SETHITWAITMARK;

    bool isFixed = false;
    StoredPoint position;  ///< counts only when fixed
    int patternCount = 0;
    FCString file;      ///< in the game folder
    FCString sequence;  ///< when empty, `write` puts in the patterns one after the other

    static SetHitWaitMark read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};

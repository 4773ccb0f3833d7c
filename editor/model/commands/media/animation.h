// The commands that play DLT animations: at once, or through a playback object that keeps a queue of them.
#pragma once

#include <array>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// A DLT given by its number lies in res\g\ev\ as "0400.dlt".
FCString dltFileName(int id);
/// The number that a DLT's file name gives, without folders and "AN": 400 for g\ev\AN0400.dlt.
int dltIdOfFile(TextView path);

/// CMD_VIEWANIMATION, which waits for the end, and CMD_ENTERANIMATION, which runs on an e-line.
struct PlayAnimation {
    static constexpr int kVersion = 4;

    enum Option : unsigned {
        kToAlpha = 0x1,
        kToClipper = 0x2,
        kToExtensionArea = 0x4,
        kStartsFromSnapshot = 0x20,
        kRegionIsMask = 0x40,
        kAlpha256 = 0x80,
        kAdditive = 0x100,
    };
    // The stored forms of the picture that stands in while the animation is skipped; any other is a file.
    static constexpr char kNamesake[] = "-1";  ///< a DLT's picture of the same number
    static constexpr char kZeros[] = "-2";
    static constexpr char kOnes[] = "-3";

    bool waits = false;
    int objectId = 0;
    bool byFileName = false;
    FCString source;  ///< a DLT id or a file
    int target = -1;  ///< a layer or a clipper
    int opacity = 16;
    int fadeInTime = 0;
    StoredArea area{0, 0, -1, -1};  ///< the size is the animation's own
    int transparentColour = -2;
    int frameTime = -1;  ///< -1: the animation's own
    int eraseTime = -1;  ///< after waiting; -1: the layer stays
    unsigned options = 0;
    FCString proxy;  ///< empty: none
    FCString regionFile;
    FCString links = "0";
    int eLine = 0;

    static PlayAnimation read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    bool playsOnLayer() const { return target >= 0 && !(options & (kToClipper | kToExtensionArea)); }
};

/// CMD_INITANIMATION: a playback object, whose queue the next lines fill.
struct InitAnimation {
    static constexpr CommandType kType = CMD_INITANIMATION;

    int objectId = 0;
    int dltId = 0;
    int layer = -1;  ///< -1: the event screen
    StoredArea area{0, 0, -1, -1};
    int transparentColour = -2;
    int frameTime = -1;
    int eLine = 0;

    static InitAnimation read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_PREPAREANIMATIONS, which fills the queue before playback, and CMD_APPENDANIMATIONS, which adds to it while
/// it plays.
struct AnimationQueue {
    static constexpr int kRows = 6;
    struct Entry {
        int dltId = -1;  ///< -1: the row is not used
        int frameTime = -1;

        static void fields(auto& io, auto& self) { io(self.dltId, self.frameTime); }
    };

    CommandType type = CMD_PREPAREANIMATIONS;
    int objectId = 0;
    bool skipsSameBlock = false;  ///< of an append: when the playing DLT is the last one appended
    std::array<Entry, kRows> entries{};

    static AnimationQueue read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_EXECANIMATION.
struct ExecAnimation {
    static constexpr CommandType kType = CMD_EXECANIMATION;

    int objectId = 0;
    int opacity = 16;  ///< -1: an existing layer's stays
    int fadeInTime = 0;
    int startPage = -1;  ///< a page: shown, and paused on

    static ExecAnimation read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_NEXTANIMATION: leaves the loop of one DLT, and may wait until another starts.
struct NextAnimation {
    static constexpr CommandType kType = CMD_NEXTANIMATION;

    int objectId = 0;
    int awaited = -1;  ///< -1: none
    int left = 0;

    static NextAnimation read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_PAUSEANIMATION.
struct PauseAnimation {
    static constexpr CommandType kType = CMD_PAUSEANIMATION;

    int objectId = 0;
    int stopPage = -1;  ///< -1: at once

    static PauseAnimation read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_RESTARTANIMATION.
struct RestartAnimation {
    static constexpr CommandType kType = CMD_RESTARTANIMATION;

    int objectId = 0;

    static RestartAnimation read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_SPEEDANIMATION.
struct SpeedAnimation {
    static constexpr CommandType kType = CMD_SPEEDANIMATION;

    int objectId = 0;
    int frameTime = -1;
    int transitionTime = 0;  ///< over which the speed changes; 0: at once

    static SpeedAnimation read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_LEAVEANIMATION, which stops any DLT that plays on an e-line.
struct LeaveAnimation {
    static constexpr CommandType kType = CMD_LEAVEANIMATION;

    int objectId = 0;
    int fadeTime = 0;  ///< -1: the layer stays
    bool waits = false;

    static LeaveAnimation read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

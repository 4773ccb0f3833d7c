// The commands that play, steer and stop movies, and the one that reads a file ahead.
#pragma once

#include <set>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// The game's movie of this number is "res\g\ev\" and the number in four digits.
inline constexpr int kMovieByFileName = -1;

/// CMD_PLAYVIDEO: plays a movie with its sound and holds the scene until it ends.
struct PlayVideo {
    static constexpr CommandType kType = CMD_PLAYVIDEO;
    static constexpr int kVersion = 1;
    /// `endImage` is a colour when this bit is set, in 0x80RRGGBB.
    static constexpr unsigned kFillsColour = 0x80000000;
    static constexpr unsigned kColourBits = 0xFFFFFF;
    static constexpr int kNoEndImage = -2;  ///< as `endLayer`
    static constexpr int kOnEventScreen = -1;

    int movieId = kMovieByFileName;
    int endImage = 0;  ///< 0 none, a CG id, or a colour
    int skipGuard = 2000;
    int volume = -1;
    StoredArea area;
    int endLayer = kNoEndImage;
    FCString file;

    bool fillsColour() const { return endImage < 0; }

    static PlayVideo read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_ENTERMOVIE: starts a movie without sound and goes on with the scene.
struct EnterMovie {
    static constexpr CommandType kType = CMD_ENTERMOVIE;
    static constexpr int kVersion = 2;
    static constexpr int kByFileName = kMovieByFileName;
    /// The size of a movie that could not be opened.
    static constexpr int kUnknownSize = -1;

    enum Option : unsigned { kLoops = 0x1, kOnExtensionArea = 0x2, kImageIsMask = 0x100, kStartsFromSnapshot = 0x200 };

    int objectId = 0;
    int movieId = kByFileName;
    int soundEffect = -1;
    int layer = -1;
    unsigned options = 0;
    StoredArea area;
    FCString file;
    FCString extensionImage;
    int eLine = -1;

    static EnterMovie read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_LEAVEMOVIE: ends a movie that CMD_ENTERMOVIE started.
struct LeaveMovie {
    static constexpr CommandType kType = CMD_LEAVEMOVIE;
    static constexpr int kVersion = 1;

    int objectId = 0;
    bool waits = false;  ///< for the end of the movie
    int soundFade = -1;  ///< ms; -1: none

    static LeaveMovie read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_CTRLMOVIE: which stretch of a started movie plays, and how the next one joins it. Times are texts of
/// "minutes.seconds.milliseconds.microseconds".
struct ControlMovie {
    static constexpr CommandType kType = CMD_CTRLMOVIE;
    static constexpr int kVersion = 1;
    static constexpr int kEndless = -1;

    enum Option : unsigned {
        kAfterLoopEnd = 0x1,
        kAfterConnectPoint = 0x2,
        kAfterPause = 0x100,
        kWithMask = 0x200,
        kEndPauses = 0x2000,
        kProxyWhilePaused = 0x4000,
        kProxyWhenSkipped = 0x8000,
    };

    int objectId = 0;
    unsigned options = 0;
    FCString start = "0.0.0.0";
    FCString end = "0.0.0.0";
    FCString loopStart;  ///< empty when not looping
    FCString loopEnd;
    int loopCount = 0;  ///< 0 no loop, kEndless, or passes
    FCString proxy;
    /// In the order of their texts, which is how lines keep them.
    std::set<FCString> connectPoints;

    /// A stretch that ends where it starts is a still picture: the movie pauses on it, whatever its loop says.
    bool isStill() const { return start == end; }

    static ControlMovie read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// How a summary shows a movie time: "1分5秒020", "5秒000.7".
FCString formatMovieTimeText(TextView time);

/// CMD_PRECACHE: has the game read a file ahead, so that the system keeps it.
struct Precache {
    static constexpr CommandType kType = CMD_PRECACHE;

    int megabytes = 0;  ///< from the start of the file; 0: all of it
    FCString file;      ///< relative to the game's folder

    static Precache read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

// CMD_SNAPSHOT, which saves a picture of the screen as a file, and CMD_ZOOMSNAP, which blurs one on a layer.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Which layers a snapshot takes, around a boundary layer.
enum SnapshotRange : unsigned {
    kBoundaryOnly = 0x0,
    kBehindBoundary = 0x1,
    kInFrontOfBoundary = 0x2,
    kRangeSide = 0x3,
    kWithBoundary = 0x4,
    kWithEventScreen = 0x8,
};

/// Saves a snapshot of the screen, optionally resized, as a zup picture.
struct Snapshot {
    static constexpr CommandType kType = CMD_SNAPSHOT;
    /// Of `target`; any other is the boundary layer.
    enum Target { kView = -2, kEventScreen = -1 };
    /// Beside the range in `word`.
    enum Option : unsigned { kKeepsAspect = 0x100, kFileIsRegister = 0x200, kCreatesFolder = 0x400 };
    /// Of `width` and `height`: the view's.
    static constexpr int kViewSize = -1;
    static constexpr char kGameFolder[] = ".\\";

    int target = kView;
    unsigned word = 0;  ///< SnapshotRange and Option
    int width = kViewSize;
    int height = kViewSize;
    std::uint32_t background = 0;  ///< 0x00BBGGRR
    /// As the author typed it, for the summary and from it; empty: from `background`.
    FCString backgroundText;
    FCString folder = kGameFolder;  ///< of the game, ending with "\"
    FCString file;                  ///< a zup picture, or with kFileIsRegister a register's name

    static Snapshot read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);

    bool resizes() const { return width != kViewSize || height != kViewSize; }
};

/// Makes a layer of a snapshot that is blurred away from a centre.
struct ZoomSnapshot {
    static constexpr CommandType kType = CMD_ZOOMSNAP;
    static constexpr int kDefaultFrames = 24;
    static constexpr int kMostDense = 16;
    static constexpr int kNoBoundary = -1;

    FCString layer;
    StoredPoint centre;
    int longestBlur = 0;
    int shortestBlur = 0;
    int interpolation = 0;
    int boundaryLayer = kNoBoundary;
    unsigned range = 0;  ///< SnapshotRange
    int frameCount = kDefaultFrames;
    int density = 1;
    int fadeTime = 0;  ///< -1: the layer stays transparent

    static ZoomSnapshot read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
    /// Puts the blur's lengths in order and brings the frames and the density into their ranges.
    void correct();
};

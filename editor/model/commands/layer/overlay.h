// The overlays of a layer: extra pictures that belong to it, each with an id within the layer and a z-order.
#pragma once

#include <array>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Creates an overlay from a CG, a file or a snapshot.
struct CreateOverlay {
    static constexpr CommandType kType = CMD_CREATEOVERLAY;
    static constexpr int kVersion = 1;

    enum class Source { Cg, File, Snapshot, LayerSnapshot };
    enum Option : unsigned {
        kShows = 0x1,
        kSetsPalette = 0x2,
        kRankMask = 0x4,
        kRankMask256 = 0x8,
        kAdditive = 0x10,
        kClipped = 0x100,  ///< accepted, and never carried out
        kFromRegister = 0x4000,
        kFullColour = 0x8000,
        kViewRelative = 0x40000,
        kBehindBoundary = 0x1000000,
        kInFrontOfBoundary = 0x2000000,
        kWithBoundary = 0x4000000,
        kWithFullColourLayer = 0x8000000,
    };
    /// The first layout told the source by these instead of a kind.
    enum OldOption : unsigned { kOldSnapshot = 0x2000, kOldLayerSnapshot = 0x20000 };

    Source source = Source::Cg;
    int layer = 0;
    int overlayId = 0;
    int zOrder = 1;  ///< never 0, which is the layer's own
    unsigned options = kShows | kFullColour;
    /// kNotGiven in x and y: the standard position; in the width: the source's size.
    StoredArea display{0, 0, kNotGiven, kNotGiven};
    FCString sourceText;  ///< a CG id, a file, a layer, or with kFromRegister a string register's number
    StoredArea clip{0, 0, -1, -1};

    static CreateOverlay read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);

    bool hasStandardPosition() const { return display.x == kNotGiven && display.y == kNotGiven; }
    bool hasSize() const { return display.width != kNotGiven; }
    bool hasClip() const { return clip.width > 0; }
};

/// Draws a file into an overlay, unscaled.
struct DrawOverlay {
    static constexpr CommandType kType = CMD_DRAWOVERLAY;

    int layer = 0;
    int overlayId = 0;
    FCString file;

    static DrawOverlay read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Changes how up to eight overlays of a layer are shown.
struct CtrlOverlay {
    static constexpr CommandType kType = CMD_CTRLOVERLAY;

    /// Each attribute has two bits in a row's word: one sets it, the other clears it, neither leaves it.
    enum class Attribute { Shown, RankMask, RankMask256, Additive, Clipped };
    static constexpr int kAttributes = 5;
    enum class Change { Keep, Set, Clear };
    static constexpr unsigned kMoves = 0x400;

    struct Row {
        int overlayId = -1;  ///< -1: unused
        unsigned word = 0;
        StoredPoint position;  ///< from the layer's corner, with kMoves
        int zOrder = 0;        ///< 0: unchanged

        bool inUse() const { return overlayId != -1; }
        Change change(Attribute attribute) const;
        void setChange(Attribute attribute, Change change);
        static void fields(auto& io, auto& self);
    };

    int layer = 0;
    std::array<Row, 8> rows;  ///< the first is always in use

    static CtrlOverlay read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Destroys some or all overlays of a layer.
struct DestroyOverlay {
    static constexpr CommandType kType = CMD_DESTROYOVERLAY;
    static constexpr char kAll[] = "-1";

    int layer = 0;
    FCString ids = kAll;  ///< "1.4.12"

    static DestroyOverlay read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    bool destroysAll() const;
};

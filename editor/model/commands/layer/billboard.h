// The commands that make a layer of their own, and those that remove layers.
#pragma once

#include <array>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

struct Billboard {
    static constexpr CommandType kType = CMD_BILLBOARD;
    static constexpr int kVersion = 4;
    /// A position from here on names the register of the number above this.
    static constexpr int kFirstRegister = 100000000;
    /// Added to the source's number in the first field and in `flags`.
    static constexpr int kDelayedKind = 10;
    /// Of `method`.
    enum Method { kFadeIn = 9, kCut = 1, kCutWithoutUpdate = 255, kTransparent = 519 };

    enum class Source { Cg, Plane, File, Snapshot };
    enum Option : unsigned {
        kLevelAlpha = 0x1,
        kAlpha256 = 0x2,
        kIgnoresClippers = 0x4,
        kTransformable = 0x8,
        kAdditive = 0x10,
        kStartsOpaque = 0x80,
        kStartsTransparent = 0x200,
        kSizeGiven = 0x800,
        kBlurBits = 0xC000,
        kOnlyWhenNew = 0x10000,
        kMonotone = 0x1000000,
        kFlipHorizontally = 0x2000000,
        kFlipVertically = 0x4000000,
        kPassesInput = 0x10000000,
        kFullColour = 0x20000000,
    };

    Source source = Source::Cg;
    bool delayed = false;  ///< goes away by itself after `showTime`
    FCString layer;        ///< this and `cg` may be expressions
    FCString cg;
    int planeColour = 0;  ///< 0x00BBGGRR
    StoredArea area;
    int fadeInTime = 0;
    int method = kFadeIn;
    int opacity = 16;
    int transparentColour = -2;  ///< a palette index; -1: the colour at (0, 0), -2: none
    int planeIndex = 0;
    int showTime = 0;
    int fadeOutTime = 0;
    int objectId = 0;
    int baseLayer = -1;  ///< to which `area` is relative
    unsigned options = 0;
    int monotoneColour = 0;  ///< 0xRRGGBB
    FCString file;           ///< for a snapshot, its list of layers: "-1.0-600"
    static constexpr StoredArea kWholeSource{0, 0, -1, -1};
    StoredArea sourceArea = kWholeSource;
    FCString textAreaName = "-1";
    StoredArea textArea;
    FCString font;  ///< with its separators

    static Billboard read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int layout);

    /// Whether a part of the source is taken: at a corner other than the origin, or with a width or height above 0.
    bool hasSourceArea() const {
        return sourceArea.x != 0 || sourceArea.y != 0 || sourceArea.width > 0 || sourceArea.height > 0;
    }
    bool isTextLayer() const { return namesTextArea(textAreaName); }
    /// Whether a name makes a text layer: "-1" and nothing are kept for none.
    static bool namesTextArea(TextView name) { return !name.empty() && name != "-1"; }
    /// Whether the corner names registers: each coordinate from kFirstRegister on, or negative, as one is written
    /// without the register's base; but not both negative.
    bool placedByRegisters() const;
    int kind() const { return static_cast<int>(source) + (delayed ? kDelayedKind : 0); }
};

struct RemoveBillboard {
    static constexpr CommandType kType = CMD_REMOVEBILLBOARD;
    static constexpr int kVersion = 3;
    static constexpr int kOnlyDestroyed = -1;

    enum Option : unsigned {
        kHasTransition = 0x1,
        kTileImage = 0x2,
        kFlipHorizontally = 0x4,
        kFlipVertically = 0x8,
        kTransitionIsDlt = 0x80,
    };

    FCString layer;
    int time = kOnlyDestroyed;  ///< of the fade-out
    unsigned options = 0;
    FCString transitionImage;  ///< a file, or for a DLT its number

    static RemoveBillboard read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

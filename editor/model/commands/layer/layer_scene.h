// CMD_FACEUP and CMD_EXITFACEUP, which change the whole scene behind a cover.
#pragma once

#include "editor/model/commands/character/entrance.h"

/// An area whose numbers may be expressions.
struct TypedArea {
    FCString x = "0";
    FCString y = "0";
    FCString width = "-1";
    FCString height = "-1";

    bool operator==(const TypedArea&) const = default;
    bool isUnset() const { return *this == TypedArea{}; }
    /// An empty place is 0, and an empty or zero size is the whole.
    TypedArea withUnsetParts() const;
    static void fields(auto& io, auto& self) { io(self.x, self.y, self.width, self.height); }
};

/// The view names of the characters of the poses, for the summary only. An empty name: the character is not defined.
using PoseNames = std::array<FCString, std::tuple_size_v<CharacterPoses>>;

/// Its texts may be expressions.
struct EnterLayerScene {
    static constexpr CommandType kType = CMD_FACEUP;
    static constexpr int kVersion = 3;
    static constexpr int kCoverStays = -1;
    static constexpr char kNewCoverLayer[] = "600";
    static constexpr int kNewFadeTime = 400;

    enum Option : unsigned {
        kCoverMonotone = 0x1,
        kCoverSourceBits = 0x6,  ///< snapshot, CG, file, colour
        kHasCoverArea = 0x8,
        kCoverBlurBits = 0x30,
        kCoverAlphaBits = 0xC0,
        kCoverFlipHorizontally = 0x100,
        kCoverFlipVertically = 0x200,
        kEventSourceBits = 0x3000,  ///< CG, layer, prepared clip, file
        kHasEventArea = 0x4000,
        kEventMonotone = 0x8000,
        kEventBlurBits = 0x30000,
        kEventFlipHorizontally = 0x40000,
        kEventFlipVertically = 0x80000,
        kHasTransition = 0x100000,
        kTileTransition = 0x200000,
        kAllLeaveFirst = 0x800000,
        kCoverKeepsAspect = 0x4000000,
        kEventKeepsAspect = 0x8000000,
        kHasCover = 0x10000000,
        kHasEventLayer = 0x20000000,
        kHasPoses = 0x40000000,
    };

    unsigned options = 0;
    FCString coverLayer = "-2";
    FCString coverX = "0";
    FCString coverY = "0";
    FCString coverSource;
    TypedArea coverArea;
    int coverMonotoneColour = 0;
    int coverFadeTime = kCoverStays;
    FCString eventLayer = "-2";
    TypedArea eventSourceArea;
    FCString eventOpacity = "16";
    FCString eventSource = "0";
    TypedArea eventArea;
    int eventMonotoneColour = 0;
    int showTime = 0;
    FCString transitionImage;
    CharacterPoses poses;
    PoseNames names;

    static EnterLayerScene read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    /// A new line's: a cover from the snapshot list and an event layer from a CG, blurred 5x5.
    static EnterLayerScene newLine();

    bool leavesCover() const { return (options & kHasCover) && coverFadeTime == kCoverStays; }
    bool hasCoverPosition() const { return coverX != "0" || coverY != "0"; }
    /// "ソース依存", "α256 - 0 FILL" or "α256 - FF FILL"; bits of no other meaning read as the first.
    int coverAlpha() const;
    void setCoverAlpha(int alpha);
    /// Written whole, with the flag only when it differs from the whole.
    void setEventArea(const TypedArea& area);
};

struct ExitLayerScene {
    static constexpr CommandType kType = CMD_EXITFACEUP;
    static constexpr int kVersion = 2;
    static constexpr int kCoverStays = -1;

    enum Option : unsigned {
        kHasArea = 0x1,
        kPreparesClip = 0x2,
        kFadesToColour = 0x80,
        kDiscardFaces = 0x100,
        kClearsMessage = 0x200,
        kStopsMusic = 0x400,
        kStopsAmbientSound = 0x800,
        kStopsLoopSound = 0x1000,
        kStopsAmbientVoice = 0x2000,
        kAllLeaveFirst = 0x800000,
        kKeepsAspect = 0x1000000,
        kDestroysEventLayer = 0x10000000,
        kSetsPicture = 0x20000000,
        kHasPoses = 0x40000000,
    };

    /// Marks `cg` as the colour RRGGBB in its low bits.
    static constexpr unsigned kColourPicture = 0x80000000;
    static constexpr int colourPicture(int rgb) {
        return static_cast<int>(kColourPicture | static_cast<unsigned>(rgb));
    }
    static constexpr int kNewFadeInTime = 400;

    unsigned options = 0;
    FCString coverLayer;
    FCString coverSource;    ///< a snapshot list; with kFadesToColour, the colour RRGGBB
    int colourFadeTime = 0;  ///< with kFadesToColour
    int fadeInTime = kCoverStays;
    FCString eventLayer = "0";  ///< may be an expression
    int cg = 0;
    StoredArea area{0, 0, -1, -1};
    CharacterPoses poses;
    PoseNames names;

    static ExitLayerScene read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    /// A new line that ends `scene`, the nearest layer scene before it if there is one: its cover and its event layer.
    static ExitLayerScene ending(const EnterLayerScene* scene);

    bool leavesCover() const { return fadeInTime == kCoverStays; }
    bool fillsWithColour() const { return cg < 0; }
};

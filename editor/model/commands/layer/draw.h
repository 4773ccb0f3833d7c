// CMD_DRAW and CMD_DRAWZOOM, which change the event screen.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// The ids below this are colours and other backgrounds without a file.
constexpr int kFirstPictureCg = 256;

struct DrawPicture {
    static constexpr CommandType kType = CMD_DRAW;
    static constexpr int kCurrentScreen = -1;
    /// With this bit, `cg` is a colour.
    static constexpr unsigned kPlainColour = 0x80000000;
    /// A line stores its `transition` so much higher when `cg` names a register. Lines from this on are read so.
    static constexpr int kRegisterOffset = 0x8010;
    static constexpr int kFirstRegisterTransition = 0x8000;
    static constexpr int kDefaultTime = 500;

    /// The values of `transition`, beside the directions of kCardTransitions and the like.
    enum Transition {
        kCut = 1,
        kFade = 9,
        kWithoutUpdate = 255,
        kMask = -1,
        kOldRecollection = -2,
        kRecollection = -3,
        kDltMask = 531,
        kFlashRecollection = 529,  ///< only as the `variant` of a recollection
    };

    enum Filter : unsigned {
        kFlipResultVertically = 0x1,
        kFlipResultHorizontally = 0x2,
        kGrey = 0x4,
        kSepia = 0x8,
        kTurnLeft = 0x10,
        kTurnRight = 0x20,
        kLightBlur = 0x40,
        kStrongBlur = 0x80,
        kFlipSourceVertically = 0x400,
        kFlipSourceHorizontally = 0x800,
        kIgnoreMask = 0x1000,
        kPreparesClip = 0x10000,
        kSourceIsClip = 0x40000,
        kTileMask = 0x80000,
    };
    enum CleanUp : unsigned { kMusic = 0x1, kAmbientSound = 0x2, kLoopSound = 0x4, kMessage = 0x4000 };

    int cg = 0;
    bool byRegister = false;  ///< `cg` is the number of a register
    int transition = kFade;
    int transitionValue = 0;  ///< an opacity, an interpolation, a colour or a DLT id
    int time = kDefaultTime;
    int key = 0;
    StoredPoint destination;
    StoredArea source;
    /// For a mask, where it starts; for a recollection, its sound and its fade-out time.
    StoredPoint destinationSize{-1, -1};
    unsigned filters = 0;
    int variant = 0;  ///< the mask, or the kind of recollection
    unsigned cleanUp = 0;

    static DrawPicture read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    bool isColour() const { return cg < 0 && cg != kCurrentScreen; }
    bool isRecollection() const { return transition == kRecollection || transition == kOldRecollection; }
};

/// What the summary of a CMD_DRAW line calls a transition; empty for one that it does not know.
FCString drawTransitionName(int transition, int time);

/// Zooms into the screen, and out of the next picture.
struct DrawZoom {
    static constexpr CommandType kType = CMD_DRAWZOOM;
    /// The `param` of a line with options and sounds: its number of fields.
    static constexpr int kFullLayout = 30;
    /// The fields of a line with a negative `param`, which has neither.
    static constexpr int kOlderLayout = 21;
    /// In `options`, and in the line's `flags`.
    static constexpr unsigned kPreparesClip = 0x10000;

    struct Sound {
        int id = -1;
        int volumeLeft = 0;
        int volumeRight = 0;
        int fadeTime = 0;  ///< 0 waits for the end, -1 cuts

        static void fields(auto& io, auto& self) { io(self.id, self.volumeLeft, self.volumeRight, self.fadeTime); }
    };

    int cg = -1;
    int eraseTime = 0;
    StoredArea eraseArea;
    int eraseBlur = 0;
    int eraseInterpolation = 0;
    int maskLayer = -1;
    int maskColour = 0;  ///< 0xRRGGBB
    /// The colour as the author typed it, which the summary shows; a stored line's from its summary when that names
    /// the same colour, else as six digits.
    FCString maskColourText = "000000";
    int showTime = 0;
    StoredArea firstArea;
    StoredArea lastArea;
    int showBlur = 0;
    int showInterpolation = 0;
    unsigned options = 0;
    Sound eraseSound;
    Sound showSound;

    /// A `param` below kFullLayout reads the older layout; one above it, the newest.
    static DrawZoom read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    /// Places and sizes the two areas as a ZoomPosition code says, on a screen of that size.
    void applyPreset(int code, int screenWidth, int screenHeight);

    bool showsPicture() const { return cg >= kFirstPictureCg && cg <= INT16_MAX; }
};

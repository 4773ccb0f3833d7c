// CMD_FADEOUTEVENT.
#pragma once

#include "editor/model/scene/edit_data.h"

/// Covers the screen with a mask, and cleans up the scene behind it.
struct FadeOutScene {
    static constexpr CommandType kType = CMD_FADEOUTEVENT;
    static constexpr int kMaskOverAll = 83;
    static constexpr int kMaskBehindMessage = 50;
    static constexpr int kVersion = 2;

    enum CleanUp : unsigned {
        kMusic = 0x1,
        kAmbientSound = 0x2,
        kLoopSound = 0x4,
        kDrawnCharacters = 0x10,
        kFrame = 0x20,
        kCharacters = 0x40,
        kMessage = 0x80,
        kLayers300 = 0x100,
        kLayers330 = 0x200,
        kLayers360 = 0x400,
        kLayers340 = 0x800,
        kLayers350 = 0x1000,
        kEffectLayers = 0x2000,
        kSystemEffectLayers = 0x4000,
        kGadgetLayers = 0x8000,
        kViewClip = 0x1000000,
        kClippers = 0x2000000,
        kCharacterFilter = 0x4000000,
        kCamera = 0x8000000,
        kMessageLink = 0x10000000,
    };
    enum Effect : unsigned {
        kMove = 0x1,
        kBlink = 0x2,
        kWeather = 0x4,
        kClip = 0x8,
        kAnimation = 0x10,
        kFlipBook = 0x20,
        kHandyCam = 0x40,
        kMovie = 0x80,
        kMirror = 0x100,
        kFirefly = 0x200,
        kFireworks = 0x400,
        kRaster = 0x800,
        kFire = 0x1000,
        kEvaporation = 0x2000,
        kReserved = 0x4000,  ///< never written
        kTransform = 0x8000,
        kFade = 0x10000,
        kAllEffects = 0x1BFFF,
    };
    static constexpr unsigned kAllSounds = kMusic | kAmbientSound | kLoopSound;
    static constexpr unsigned kAllEffectLayers = 0xFF00;
    static constexpr unsigned kAllViews = 0x1F000000;

    unsigned cleanUp = kCharacters;
    unsigned endedEffects = 0;
    int time = 800;
    unsigned maskColour = 0;  ///< 0xRRGGBB
    int maskLayer = kMaskBehindMessage;

    /// An older line is brought up to date, as its dialog shows it.
    static FadeOutScene read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// What a line cleans up as it stands, without what bringing it up to date would add.
struct FadeOutReach {
    unsigned cleanUp = 0;
    unsigned endedEffects = 0;
    bool isOldest = false;
    bool releasesClip = true;

    static FadeOutReach read(const UxQuilletEditData& line);

    bool removesLayer(int layer) const;
};

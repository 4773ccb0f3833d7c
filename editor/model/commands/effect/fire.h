// CMD_INITFIRE and CMD_CTRLFIRE: flames drawn on palette layers, set up and changed while they burn.
#pragma once

#include <array>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

struct InitFire {
    static constexpr CommandType kType = CMD_INITFIRE;

    /// One layer with its row of seeds, from which the flames rise. The initialisers are an unused set.
    struct Flame {
        enum class Blend { Normal, Additive, RankMask, MaskOnly };

        int layer = -2;  ///< negative: unused
        StoredArea area;
        Blend blend = Blend::Normal;
        bool drawsMask = false;  ///< the flames go into the layer's mask as well
        int frameTime = 120;     ///< ms
        int seedCount = 40;
        int seedWidth = 4;
        int seedHeight = 4;

        bool used() const { return layer >= 0; }
        static void fields(auto& io, auto& self);
    };

    int objectId = 0;
    std::array<Flame, 3> flames;  ///< written as they are: a set that is off holds the unused values
    int eLine = 0;                ///< kept as the line's `flags`

    static InitFire read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct CtrlFire {
    static constexpr CommandType kType = CMD_CTRLFIRE;

    enum Motion { kLeansRight = -2, kLeansLeft = -1, kStraight = 0, kMatrix = 1 };
    /// Where the flames' colours come from.
    enum class Palette { Kept, Picture, ActFile, Preset, Gradient };

    int objectId = 0;
    int layer = 0;  ///< with the object, it names the fire
    bool setsStrength = false;
    int strength = 0;  ///< the number of seeds
    bool setsSpeed = false;
    int speed = 120;  ///< ms a frame stays
    bool setsMotion = false;
    int motion = kStraight;
    std::array<int, 9> matrix{};  ///< with kMatrix: weights of the 3x3 filter, row by row
    Palette palette = Palette::Kept;
    FCString paletteFile;      ///< with Picture and ActFile
    int preset = 0;            ///< with Preset: three hexadecimal digits 0-2, one per channel R, G, B
    unsigned startColour = 0;  ///< with Gradient: COLORREF
    unsigned endColour = 0;    ///< COLORREF
    int gradientStart = 0;     ///< on the palette's 0-256 scale
    int gradientEnd = 0;

    static CtrlFire read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

// CMD_DRAWLAYER, which draws a picture, a palette value or another layer into a layer that exists.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

class ProjectPaths;

struct DrawLayer {
    static constexpr CommandType kType = CMD_DRAWLAYER;
    /// Lines of this version hold the highest value of the mask picture, as an 18th field.
    static constexpr int kVersion = 1;
    static constexpr int kDefaultTime = 500;
    static constexpr int kNoMask = -1;
    static constexpr int kFullMask = 255;

    /// What `sourceId` names. Older lines state nothing, and name a CG by an id above 255, else a palette value.
    enum class Source { Unstated, Cg, Palette, Layer };
    /// The stored codes. "ROTATE-横" chooses 60, whose summary says "縦回転", and "ROTATE-縦" 61, which says
    /// "横回転": stored lines and searches rely on both.
    enum Kind {
        kCut = 1,
        kRotateHorizontal = 60,
        kRotateVertical = 61,
        kWithoutUpdate = 255,
        kMask = 518,
    };
    enum Option : unsigned { kTiles = 0x1, kSetsPalette = 0x2, kCopiesAlpha = 0x4, kIntoAlpha = 0x80 };
    static constexpr unsigned kOptionBits = kTiles | kSetsPalette | kCopiesAlpha | kIntoAlpha;

    int sourceId = 0;
    int mask = kNoMask;
    int kind = kCut;
    int time = kDefaultTime;
    int key = 0;  ///< of a scrambled zup picture; 0: none
    unsigned options = 0;
    Source source = Source::Cg;
    int interpolation = 0;  ///< of a rotation
    int rotateMode = 0;     ///< of a rotation: 0 turns over, 1 rolls round a cylinder
    int layer = 0;
    StoredArea destination{0, 0, -1, -1};
    StoredArea sourceArea{0, 0, -1, -1};
    int maskMaximum = kFullMask;  ///< the highest pixel value of the mask picture

    static DrawLayer read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);

    bool isRotation() const { return kind == kRotateHorizontal || kind == kRotateVertical; }
    /// How `sourceId` is to be taken, older lines included.
    Source effectiveSource() const;
};

/// The highest pixel value of a transition mask of the game; kFullMask when its picture is missing.
int drawLayerMaskMaximum(const ProjectPaths& paths, int mask);

// CMD_COPYLAYER, which copies a rectangle between the surfaces of the game's screen.
#pragma once

#include <optional>
#include <vector>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Copies from a surface or a picture file to a surface, through post filters; or only filters its destination.
struct CopyLayer {
    static constexpr CommandType kType = CMD_COPYLAYER;

    enum Option : unsigned {
        kBody = 0x1,
        kAlpha = 0x2,
        kTransformable = 0x10,
        kFiltersOnly = 0x20,  ///< no source
        kFromFile = 0x40,     ///< `sourceFile` in place of `source`
        kMakesAlpha = 0x80,
    };

    /// What a surface code names.
    enum class Surface { Layer, EventScreen, ClipPreparation, Clipper, ImageFile, LayerAlpha, None };
    static constexpr int kEventScreen = -1;
    static constexpr int kClipPreparation = -2;
    static constexpr int kImageFile = -3;
    static constexpr int kNone = -12345;
    static constexpr int kLayerLimit = 0x1000;
    static constexpr int kClipperTag = 0x1000;
    static constexpr int kClippers = 8;
    static constexpr int kAlphaTag = 0x2000;
    /// A width or height of this stands for the whole surface.
    static constexpr int kWhole = -1;
    static constexpr StoredArea kWholeSurface{0, 0, kWhole, kWhole};

    unsigned options = kBody | kAlpha;
    int source = 0;
    FCString sourceFile;  ///< game-relative, with kFromFile
    StoredArea sourceArea = kWholeSurface;
    int destination = 0;
    StoredArea destinationArea = kWholeSurface;
    std::vector<FCString> filters;  ///< LayerFilterEntry texts without a layer, as typed

    /// A source reads every code from the alpha tag up as a layer's alpha channel, a destination only those of the
    /// layer ids below kLayerLimit.
    enum class Side { Source, Destination };

    static Surface surfaceOf(int code, Side side);
    /// The number that the dialog shows for a code: a layer, or a clipper's number.
    static int numberOf(int code, Side side);
    static int codeOf(Surface surface, int number);
    /// The numbers from 0 below which a kind of surface takes on a side, each of which its code brings back as the
    /// same kind and number; nothing for a surface without a number.
    static std::optional<int> numberLimit(Surface surface, Side side);
    static bool isGiven(const StoredArea& area) { return area.width != kWhole || area.height != kWhole; }

    static CopyLayer read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

// The extra settings of the save, load and backlog screens.
#pragma once

#include <map>

#include "editor/model/analysis/screen_values.h"

class ResourceCollector;

// The settings of one save slot's thumbnail. SaveThumbnails::read replaces a width or height that
// is not positive with the standard size.
struct ThumbnailSetting {
    int number = -1;  ///< unset
    std::array<int, 2> values{};
    FCSize size;
};

using MemoEditSlot = std::array<int, 5>;

/// How a save slot's description is printed.
struct SaveInfo {
    /// The id, the memo or the date, where they are printed apart.
    struct Piece {
        FCString format;
        FCRect clip;
        std::array<int, 3> values{};
    };

    // Can be false even when the structure was read, for example if "info.create" is 0.
    bool isCreated = false;
    // Stays empty when the information is printed in pieces, as each piece then has its own
    // format.
    FCString format;
    // In the order id, memo, date; filled only for information in pieces.
    std::array<Piece, 3> pieces;
    std::array<FCString, 3> unusedMemo;
    FCString name;
    FCRect clip;
    std::map<int, FCRect> clipTargets;
    std::map<int, MemoEditSlot> memoSlots;
    FontSpec font;
    // The font's colour when timeColours were given, otherwise -1.
    int timeColour = -1;
    std::array<int, 7> timeColours{-1, -1, -1, -1, -1, -1, -1};
    bool hasSectionTimes = false;
    // The standard values are 10 and 30 minutes, 2 and 16 hours, and 2 and 30 days.
    std::array<int, 6> sectionTimes{10, 30, 120, 960, 2880, 43200};  ///< minutes

    static SaveInfo read(const UxLyt& lyt, bool inPieces);
};

struct SaveThumbnails {
    bool isCreated = false;
    FCSize standardSize;
    FCString folder;
    FCString filePattern;
    int layer = kNoScreenLayer;
    std::map<int, ThumbnailSetting> settings;

    static SaveThumbnails read(const UxLyt& lyt);
};

/// Of a save or a load screen.
struct SaveScreenProp {
    // The index is the page number.
    std::vector<std::array<int, 2>> pageItems;
    FCRange<int> userSaves, autoSaves, quickSaves, items, pageItemIds, memoItems;
    bool marksByKind = false;
    std::map<int, std::array<int, 2>> markTargets;
    int selectLayer = kNoScreenLayer;
    // Like pageLayer, this takes over selectLayer if it has no key of its own.
    int itemLayer = kNoScreenLayer;
    int pageLayer = kNoScreenLayer;
    int infoLayer = kNoScreenLayer;
    int markLayer = kNoScreenLayer;
    int memoLayer = kNoScreenLayer;
    bool hasInfoInPieces = false;
    // Empty if the definition has no "info.create" key, which differs from information that is
    // present with isCreated false.
    std::optional<SaveInfo> info;
    std::optional<SaveThumbnails> thumbnails;

    static SaveScreenProp read(const UxLyt& lyt, int pageCount);
};

struct BacklogSelect {
    int item = 0;
    FCPoint position;
    FCString picture;
};

struct BacklogBlock {
    int layer = kNoScreenLayer;
    FCRect area, name, message, mark;
    int itemLayer = kNoScreenLayer;
    int item = -2;
    FCString itemName;  ///< a picture file
};

struct BacklogProp {
    static constexpr int kSectionCount = 8;

    struct TextArea {
        int layer = kNoScreenLayer;
        FCString name;
        FCRect clip;
        // The index is a section number, the same one that BacklogProp::sections gives for a
        // character.
        std::array<int, kSectionCount> sectionPalette{-1, -1, -1, -1, -1, -1, -1, -1};
        FontSpec font;
        FCString kinsoku;
    };

    struct Slider {
        int layer = kNoScreenLayer;
        int item = 0;
        FCRect area;
        std::array<int, 4> track{};
        FCString barPicture;
        std::array<int, 3> barValues{};
        FCString knobPicture;
        int knobValue = 0;
        // Remain -1 when the slider line stops at the knob's value.
        std::array<int, 6> extraValues{-1, -1, -1, -1, -1, -1};
    };

    int backgroundLayer = 0;
    int selectLayer = 0;
    int closeItem = -2;
    TextArea text;
    int rightIndent = 0;
    TextArea speaker;
    std::map<int, int> sections;  ///< by character
    Slider slider;
    int entryLayer = kNoScreenLayer;
    // At most one of selects and blocks is filled, depending on the type passed to read.
    std::vector<BacklogSelect> selects;
    std::vector<BacklogBlock> blocks;

    /// The type says whether entries are select items (0) or blocks (1).
    static BacklogProp read(const UxLyt& lyt, int type);
    void collectResources(ResourceCollector& collector) const;
};

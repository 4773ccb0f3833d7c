// CMD_PREPARESELECTITEM: a clickable element on a layer.
#pragma once

#include <variant>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// For a layer, channel or register of a select item that is not used.
constexpr int kItemUnused = -1;
/// For a text of a select item that is not used (a point image's file, the condition): a text read so is none.
constexpr char kItemUnusedText[] = "-1";
/// As a transparent colour; -1 is that of the top-left pixel.
constexpr int kNoTransparentColour = -2;

/// What is printed while the cursor is over an item.
struct PointMessage {
    int layer = kItemUnused;
    FCString text;
    bool isStringRegister = false;  ///< the text is the register's number

    bool isUsed() const { return layer >= 0; }
};

/// What is shown while the cursor is over a panel.
struct PointImage {
    int layer = kItemUnused;
    StoredPoint position;
    FCString file;

    bool isUsed() const { return layer >= 0; }
};

// The files of all kinds are in the game folder.

struct SelectPanel {
    enum class Stepping { Forward, Backward, Manual };

    FCString file;
    int transparentColour = kNoTransparentColour;
    int stateCount = 1;
    Stepping stepping = Stepping::Forward;
    bool stopsAtEnds = false;
    bool ignoresTransparent = false;
    bool keepsMaskFromAlpha = false;
    int soundChannel = kItemUnused;
    PointMessage message;
    PointImage pointImage;
};

struct SelectCheckBox {
    FCString file;
    int transparentColour = 0;
    bool ignoresTransparent = false;
    bool startsChecked = false;
    bool startsFromRegister = false;
    int startRegister = kItemUnused;  ///< with its IdBase
    PointMessage message;
};

struct SelectSlider {
    bool isVertical = false;
    int width = 0;
    int height = 0;
    int initial = 0;  ///< these three may have an IdBase
    int minimum = 0;
    int maximum = 0;
    StoredPoint trimAtMinimum;  ///< where the trim's point lies on the bar
    StoredPoint trimAtMaximum;
    FCString trimFile;
    int trimPoint = 0;
    int trimTransparentColour = 0;
    FCString barFile;
    int shiftStep = 0;
    bool ignoresTransparent = false;
    PointMessage message;
};

struct SelectLevelPanel {
    FCString file;
    int levelCount = 0;
    FCString level;  ///< a number or an expression
    int soundChannel = kItemUnused;
    PointMessage message;
};

struct PrepareSelectItem {
    static constexpr CommandType kType = CMD_PREPARESELECTITEM;
    static constexpr int kFormat = 3;  ///< this command tells its layouts apart by `param`

    int objectId = 0;
    FCString layer;  ///< these four are numbers or expressions
    FCString itemId;
    FCString x;
    FCString y;
    FCString condition;  ///< empty: always registered
    bool setsPalette = false;
    /// A kind that is not known reads as a panel without a file.
    std::variant<SelectPanel, SelectCheckBox, SelectSlider, SelectLevelPanel> item;

    static PrepareSelectItem read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    /// The pictures that the item needs.
    std::vector<FCString> files() const;
};

// The menu controls of the game's interface: the first form with its sound and notice lines, and the second form.
#pragma once

#include <array>

#include "editor/model/commands/stored_area.h"
#include "editor/model/commands/sysscreen/screen_parts.h"
#include "editor/model/scene/edit_data.h"

inline constexpr char kUnusedFile[] = "-1";

/// `count` files that are not used, behind `used` empty ones.
template <std::size_t count>
std::array<PlacedFile, count> unusedFiles(std::size_t used = 0) {
    std::array<PlacedFile, count> files;
    for (std::size_t i = used; i < count; ++i)
        files[i].file = kUnusedFile;
    return files;
}

/// A CMD_DEFCTRL line of parameter 0: one control and the property panel that it opens.
struct DefineControl {
    static constexpr CommandType kType = CMD_DEFCTRL;
    static constexpr int kParam = 0;
    static constexpr int kVersion = 1;
    static constexpr int kItems = 7;

    enum class Kind { Help, Abort, Save, Load, Config, Auto, Skip, Log };

    Kind kind = Kind::Help;
    PlacedFile base;
    PlacedFile selectItem;  ///< from the base's corner
    PlacedFile background{kUnusedFile};
    FCString animation = kUnusedFile;
    PlacedFile foreground{kUnusedFile};  ///< from the background's corner
    std::array<PlacedFile, kItems> items = unusedFiles<kItems>();

    /// How many of the property panel's select items the kind uses.
    static int itemCount(Kind kind);
    static const char* summaryOf(Kind kind);

    static DefineControl read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);
};

/// A CMD_DEFCTRL line of parameter 2: the sound effects of the controls' events.
struct ControlSounds {
    static constexpr CommandType kType = CMD_DEFCTRL;
    static constexpr int kParam = 2;
    static constexpr int kRows = 8;
    static constexpr int kOff = -1;

    std::array<int, kRows> sounds{0, 0, kOff, kOff, kOff, kOff, kOff, kOff};

    static ControlSounds read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// A CMD_DEFCTRL line of parameter 3: the pictures of the controls' notices. Only the first has a position.
struct ControlNotices {
    static constexpr CommandType kType = CMD_DEFCTRL;
    static constexpr int kParam = 3;
    static constexpr int kRows = 8;

    std::array<PlacedFile, kRows> notices = unusedFiles<kRows>(1);

    static ControlNotices read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// What a click on a control does, as the dialog shows it: "CALL." or "JUMP." and a block, or the action editor's
/// text, which begins with the action's number.
struct ControlAction {
    static constexpr int kCallBase = 1000000;
    static constexpr int kJumpBase = 2000000;

    FCString shown = "-1.何もしない";
    std::array<FCString, 4> numbers{"0", "0", "0", "0"};
    FCString text = "*";

    bool operator==(const ControlAction&) const = default;
    bool isCall() const;
    /// "p0,p1,p2,p3,text".
    FCString parametersText() const;
    void setParameters(TextView parameters);
    /// The stored form of `shown`, and back.
    FCString storedForm() const;
    static FCString shownForm(TextView stored);
};

/// A CMD_DEFCTRL2 line: one control with its actions and its property panel.
struct DefineControl2 {
    static constexpr CommandType kType = CMD_DEFCTRL2;
    static constexpr int kVersion = 5;
    static constexpr int kRows = 7;
    static constexpr int kNoPosition = -12345;
    static constexpr int kNoRow = -1;

    enum Option : unsigned {
        SwapsClicks = 0x1,
        OffInStringSelect = 0x2,
        DeclaredKind = 0x4,
        Dynamic = 0x8,
        MasksInput = 0x10,
        KeepsMask = 0x20,
        PopupByControl = 0x40,
        RowsOnForeground = 0x80,
        DeclaredKinds = 0x7F000000,  ///< one bit each, from `kindBit(Kind::Save)` up
    };
    /// What a control with `DeclaredKind` counts as.
    enum class Kind { Save, Load, Config, Skip, Auto, Backlog, OpacitySlider };
    static constexpr unsigned kindBit(Kind kind) { return 0x1000000u << static_cast<int>(kind); }

    struct Row {
        int mid = kNoRow;  ///< the row is used when it is 0 or more
        FCString picture = kUnusedFile;
        StoredPoint position;
        int action = -1;
        int kind = -1;
        FCString parameter = "*";

        bool operator==(const Row&) const = default;
        bool isUsed() const { return mid >= 0; }
    };

    int target = 0;  ///< 0 to 15
    int menuId = -1;
    int layerId = -1;
    PlacedFile base;  ///< the header's files are empty when unused
    PlacedFile selectItem;
    int kind = 0;
    int leftSound = -1;
    int rightSound = -1;
    ControlAction left;
    ControlAction right;
    bool hasPopup = false;
    StoredPoint popupPosition{kNoPosition, kNoPosition};
    FCString popupPicture;
    int dynamicValue = 0;
    int propertyLayer = -1;
    PlacedFile background;
    PlacedFile foreground;
    FCString animation;
    std::array<int, 2> propertyKeys{-1, -1};
    unsigned options = 0;
    std::array<Row, kRows> rows;

    int usedRows() const;

    static DefineControl2 read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

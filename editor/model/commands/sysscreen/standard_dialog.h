// The game's confirmation dialogs and those of the author's own, and the line that shows one.
#pragma once

#include <array>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

struct DefineDialog {
    static constexpr CommandType kType = CMD_DEFDIALOG;
    static constexpr int kButtons = 3;
    static constexpr int kFirstButtonNumber = 10;
    static constexpr int kNoTarget = -1;
    static constexpr char kNoFile[] = "-1";

    struct Button {
        StoredPoint position;  ///< from the button layer's corner
        FCString picture = kNoFile;

        bool operator==(const Button&) const = default;
    };

    int id = 0;  ///< 0 to 6 are the standard dialogs
    int buttonCount = 2;
    int cursorTarget = kNoTarget;  ///< the button to which the cursor moves, 0 to 2
    int openSound = -1;
    int closeSound = -1;
    int windowLayer = 80;
    StoredPoint position;
    FCString background = kNoFile;
    int buttonLayer = 80;  ///< the window layer's own puts the buttons on the window
    StoredArea buttonArea;
    FCString buttonLayerPicture = kNoFile;  ///< none: the layer is a plain area
    std::array<Button, kButtons> buttons;

    /// The standard dialog's name, or "ユーザー定義".
    static const char* nameOf(int id);
    /// Of the standard dialog; 0 for the author's own.
    static int standardButtonCount(int id);
    static constexpr int kUserDefined = 7;
    /// The id that the author's own dialog is given when it is chosen in place of a standard one.
    static constexpr int kFirstUserId = 10;

    int usedButtons() const;

    static DefineDialog read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Shows a dialog that a DefineDialog line defines.
struct UserDialog {
    static constexpr CommandType kType = CMD_USERDIALOG;
    static constexpr int kNoRegister = -1;
    static constexpr int kNoTimeout = -1;
    static constexpr int kDefaultPosition = -12345;

    int id = 0;
    int resultRegister = kNoRegister;
    StoredPoint position{kDefaultPosition, kDefaultPosition};
    bool ignoresCancel = false;
    int timeout = kNoTimeout;  ///< ms
    int fadeObject = 1;

    bool hasPosition() const { return position.x != kDefaultPosition || position.y != kDefaultPosition; }

    static UserDialog read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};

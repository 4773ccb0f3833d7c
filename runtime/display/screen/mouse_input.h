// One entry of the game screen's input queue.
#pragma once

struct FCLVMouseInput {
    enum Kind {
        RightDown = -1,
        None = 0,
        LeftDown = 1,
        Move = 2,
        LeftUp = 3,
        Sound = 4,    ///< x: the id of the sound that ended
        Command = 5,  ///< x: a code; y: its argument
        Drop = 6,
    };

    /// The screen's own command codes.
    static constexpr int kDragEnded = 1230;
    static constexpr int kPaletteToolText = 1231;
    static constexpr int kEngineText = 1232;  ///< argument 1: no text came with it

    /// As the wParam of a WM_LBUTTONDOWN, these queue its lParam as a Sound or a Command.
    static constexpr unsigned kPostedSound = -1u;
    static constexpr unsigned kPostedCommand = -2u;

    int x = 0;
    int y = 0;
    Kind kind = None;

    bool operator==(const FCLVMouseInput&) const = default;
};

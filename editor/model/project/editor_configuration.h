// What the editor remembers between runs, whichever project is open: the contents of "derare.configuration".
#pragma once

#include <vector>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

/// What the command dialogs offer for a new line, in milliseconds.
struct DefaultTimes {
    int billboardFade = 400;
    int removeBillboardFade = 400;
    int draw = 800;
    int clip = 300;
    int zoomClear = 500;
    int zoomDraw = 500;

    bool operator==(const DefaultTimes&) const = default;
};

/// The colours of the line editor's list.
struct LineListColours {
    COLORREF cursorBack = RGB(0xF0, 0x00, 0xE0);
    COLORREF cursorText = RGB(0x00, 0x00, 0xFF);
    COLORREF selectedBack = RGB(0xF0, 0x00, 0xE0);
    COLORREF selectedText = RGB(0x00, 0x00, 0xFF);
    COLORREF messageText = RGB(0x90, 0x90, 0x90);
    std::vector<COLORREF> tabBacks;  ///< by indent; empty: the built-in ones

    bool operator==(const LineListColours&) const = default;
};

/// The initialisers are what a missing key means. Placements are in screen pixels.
struct EditorConfiguration {
    std::vector<FCString> recentProjects;  ///< newest last
    FCPoint windowPosition;
    FCSize windowSize{CW_USEDEFAULT, CW_USEDEFAULT};
    FCSize editViewSize{CW_USEDEFAULT, CW_USEDEFAULT};
    FCRect helpPaneRect{0, 0, 600, 200};
    FCRect commandPaletteRect;  ///< empty until the palette has been open
    LineListColours colours;
    DefaultTimes defaultTimes;
    /// Named when one of these tools cannot be started, unless empty.
    FCString positionToolPage;
    FCString debugViewerPage;
    FCString voiceEncoderPage;
    FCString sitePage;       ///< the editor's own
    int selectionMode = 0;   ///< between runs; meanwhile the open project's settings have it
    unsigned systemKey = 0;  ///< of new projects; 0: the built-in one

    bool operator==(const EditorConfiguration&) const = default;
};

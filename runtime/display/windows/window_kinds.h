// The kinds of game window, and the messages that they send and take.
#pragma once

#include <windows.h>

/// What `classType` answers, and what a request asks for.
enum WindowKind : int {
    TextViewportKind = 5,
    PopupKind = 6,
    AnimatedControlKind = 7,
    FramelessPopupKind = 8,  ///< in a request only: the window answers PopupKind
    ScreenWindowKind = 12,
    Viewport24Kind = 13,
    LayerViewportKind = 14,
    DummyWindowKind = 19,
    MovieWindowKind = 21,
    AviViewKind = 37,
};

/// Posted to the game window when the player closes the game; it ends a text or name entry.
constexpr UINT kEndEntryMessage = 1123;
constexpr UINT kAviPlayMessage = 1840;
constexpr UINT kAviStopMessage = 1841;
/// Posted by a movie window to its parent; wParam is a MovieEnd.
constexpr UINT kMovieEndMessage = WM_APP + 9;

enum class MovieEnd : WPARAM { Complete = 1, Skipped = 2 };

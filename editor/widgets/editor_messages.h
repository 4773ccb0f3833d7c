// The messages that the editor's windows post to themselves and to one another, each with a number of its own.
#pragma once

#include <windows.h>

namespace editor_message {

/// A window is sent others' messages too: a dialog those of its picture controls and of the tools that answer it, the
/// main window those of a running game. Theirs lie below this, and one of these is taken for none of them.
inline constexpr UINT kFirst = WM_APP + 0x100;

enum Id : UINT {
    // To a line editor.
    GoToRow = kFirst,  ///< wParam: the row
    PlacePalette,      ///< wParam, lParam: a screen position

    // To the command palette, about the window that lParam names.
    StepBehind,
    TakeKeysBack,
    ReturnOwedKeys,
    RaiseWithTheKeys,
    GiveTheKeys,

    /// To a line's preview, once a press on it has brought the author back from another program.
    BringLineEditorForward,
    /// To the dialog of the voices' conversion, once it is shown.
    ShowConversionWarning,
};

}  // namespace editor_message

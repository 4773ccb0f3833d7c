// What the engine and the scenario manager ask of the client window, because it has to run on the UI thread.
#pragma once

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

namespace client_request {

enum Message : UINT {
    EnterNames = 1113,  ///< wParam: `EnteredNames`
    EnterText = 1114,   ///< wParam: a `TextEntryRequest`. Answers 1 when the text was confirmed.
    /// wParam: the file, lParam: whether its end shows the game screen again; or 0 and a `Movie`. Answers with a
    /// `UxWmvWindow::Result`, or kNoMovie.
    PlayMovie = 1115,
    StopMovie = 1116,
    Maximize = 1117,
    Restore = 1118,
    GetFrameState = 1119,    ///< wParam: a byte for "is maximised"; lParam: an int for the frame's width
    GetActiveWindow = 1120,  ///< wParam: the `HWND` to fill
    ScenarioEnded = 1213,
    ConfirmExit = WM_APP + 1,  ///< wParam: kExitMarker. Answers IDYES or IDNO.
    EditSystemSounds = WM_APP + 3,
    Report = WM_APP + 20,  ///< wParam: a Subject
};

enum Subject : WPARAM {
    SceneFile = 12345,  ///< lParam: its path
    SceneLine = 12346,  ///< lParam: the line
    /// Answers with the watched registers, whose values the engine fills in, or with null while nobody watches.
    BorrowRegisters = 12347,
    ReturnRegisters = 12348,
};

inline constexpr WPARAM kExitMarker = 0x45584954;
inline constexpr LRESULT kNoMovie = -1;

struct Movie {
    bool restoresScreen = false;
    FCString file{};
    int volume = 192;   ///< 0 to 256
    int skipDelay = 0;  ///< how many milliseconds a click is ignored
    FCRect rect{};      ///< empty: the whole window
};

}  // namespace client_request

// What the engine asks of the runtime's application window. The pointers are of use within the process only.
#pragma once

#include <windows.h>

#include <map>

#include "lib/core/text/text_records.h"

namespace app_requests {

/// wParam: kRestoreSizeMarker. Gives the game screen its scaling and the window its stored size or state.
inline constexpr UINT kRestoreSize = WM_APP + 2;
inline constexpr WPARAM kRestoreSizeMarker = 0x53495A45;

/// wParam: a Request, whose comment says what lParam is.
inline constexpr UINT kRequest = WM_APP + 5;

enum Request : WPARAM {
    SaveSystemSounds = 256,    ///< a `UxSystemSE`
    LoadSystemSounds = 257,    ///< a `UxSystemSE`
    FindEditor = 512,          ///< answers the editor's main window, or null
    WantSettingsDialog = 513,  ///< kFirstRun or any other number
    IsSettingsDialogWanted = 514,
    SaveFontOverrides = 768,  ///< a FontOverrides; answers 1
    LoadFontOverrides = 769,  ///< a FontOverrides; answers 1
    SetScreenAspect = 1024,   ///< a ScreenAspect, which holds from the next start
    EditName = 1025,          ///< an `FCString`; answers a NameAnswer
    GetThumbnailTool = 1026,  ///< an `FCString` for the tool, a tab and its command line
    SetArea = 1280,           ///< an `FCRect`
    SetLayoutText = 1281,     ///< a text, or null
    TrackPopup = 1536,        ///< a Popup; answers the chosen command, or 0
};

inline constexpr LPARAM kFirstRun = 1;
enum ScreenAspect { AskAspect = -1, OwnAspect = 0, Aspect4To3 = 43, Aspect5To4 = 54 };
enum NameAnswer { NameKept, NameChanged, NameToBeReset };
enum Popup { SystemPopup, CharacterPopup, EventPopup };

/// The commands of the last two popups.
enum PopupCommand {
    SwapDepth = 40025,
    ChangeCharacter = 40026,
    ResetVerticalCorrection = 40028,
    ResetSize = 40029,
    ChangeBackground = 40030,
};

/// The answer to a text for the layout window while there is none.
inline constexpr LRESULT kNoLayoutWindow = 12347;

/// From a font's name to that of its replacement.
using FontOverrides = std::map<FCString, FCString>;
/// From a register's id to its comment, whose `id` is the register's value.
using WatchedRegisters = std::map<int, FCIdString>;

}  // namespace app_requests

// How the editor, the position tool and the runtime find and address each other.
#pragma once

#include <windows.h>

#include "lib/core/text/string.h"

namespace runtime_link {

// Private clipboard formats. Each carries one text.

/// Editor to a starting layout editor: the field count 3, the thumbnail tool and its command line, between tabs.
inline constexpr char kStartDataFormat[] = "QuilletSendStagora";
inline constexpr int kStartDataFields = 3;
/// Editor to runtime: the line to play from, a comma and the scene's name.
inline constexpr char kSceneNameFormat[] = "QuilletSceneName";
/// Runtime to editor: the current line, a comma and the scene's file name.
inline constexpr char kScenePositionFormat[] = "QuilletScePos";
/// A layout text, in either direction.
inline constexpr char kLayoutTextFormat[] = "VuvoziDazeroVera";
/// Runtime to any tool: left, top, width and height between commas.
inline constexpr char kAreaFormat[] = "QuilletArea";

// Messages to the runtime's application window

/// wParam: that window. Answers 1 when the game's screen is now on the clipboard as CF_DIB.
inline constexpr UINT kGrabScreen = WM_APP + 1;
/// wParam: a Command.
inline constexpr UINT kCommand = WM_APP + 6;

enum Command : WPARAM {
    GiveArea = 16,
    TakeLayout = 17,
    GiveLayout = 18,
    ComeToFront = 128,
    PlayScene = 256,  ///< the one under kSceneNameFormat
};

// Messages to the editor's main window

/// wParam: kShowLineTag, lParam: the line. The scene's file name is the plain text on the clipboard.
inline constexpr UINT kShowLine = WM_APP + 20;
inline constexpr WPARAM kShowLineTag = 12345;
/// Shows the line under kScenePositionFormat.
inline constexpr UINT kShowScenePosition = WM_APP + 30;
/// wParam: kProbeTag. Answered with 0.
inline constexpr UINT kProbe = WM_APP + 31;
inline constexpr WPARAM kProbeTag = 127;
/// lParam: the serial number of a node.
inline constexpr UINT kOpenNode = WM_APP + 34;

// Windows

/// The values of the runtime's switch P.
enum EditorKind { NoEditor, QuilletEditor, SceneEditor };
/// The class of the editor's main window, which its line editors share.
inline constexpr char kEditorClass[] = "quilletEditor";
inline constexpr char kSceneEditorClass[] = "sceneEditor";

inline constexpr char kRuntimeFile[] = "Stagora.exe";
/// The runtime's settings, which the editor writes for test play and the engine reads too. In the game's folder.
inline constexpr char kRuntimeIniFile[] = "Stagora.ini";
inline constexpr char kLayoutEditorTitle[] = "LAYOUT EDITOR";
/// The class of the runtime's child window that holds the game's screen.
inline constexpr char kViewportClass[] = "FCViewport24";

/// The name of the event that exists while a runtime of the game runs. The layout editor is an instance apart.
inline FCString instanceName(TextView gameClass, bool layoutEditor) {
    return FCString(gameClass) + (layoutEditor ? "EDIT" : "");
}

inline FCString windowClass(TextView gameClass, bool layoutEditor) {
    return instanceName(gameClass, layoutEditor) + ".wndclass";
}

}  // namespace runtime_link

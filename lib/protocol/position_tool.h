// How the editor hands a rectangle to the position tool, ruzed, and reads it back.
#pragma once

#include <windows.h>

#include "lib/core/text/fields.h"

namespace position_tool {

inline constexpr char kProgramFile[] = "ruzed.exe";
inline constexpr char kWindowClass[] = "ruzed";
inline constexpr char kWindowTitle[] = "position editor";

/// Sent: the clipboard's text is kGrabClassSetting, a comma and the class of the runtime's window.
inline constexpr UINT kTakeSetting = WM_APP;
inline constexpr int kGrabClassSetting = 0;
/// Posted: the clipboard's text is a Request.
inline constexpr UINT kTakeRequest = WM_APP + 1;
/// Each answers one value of the selection, in pixels of the unscaled picture.
inline constexpr UINT kGetLeft = WM_APP + 2;
inline constexpr UINT kGetTop = WM_APP + 3;
inline constexpr UINT kGetWidth = WM_APP + 4;
inline constexpr UINT kGetHeight = WM_APP + 5;

/// A width or height that leaves the selection's as it is.
inline constexpr int kKeepSize = -1;
inline constexpr char kKeepBackground[] = "NULL";
inline constexpr char kRuntimeBackground[] = "-1";

enum Flag : unsigned {
    LockAspect = 0x1,
    BlankCanvas = 0x2,   ///< the background is a size: width "/" height
    GrabScreen = 0x100,  ///< the background is used only when the runtime's screen cannot be had
};

/// What the tool is to show.
struct Request {
    int x = 0;
    int y = 0;
    int width = kKeepSize;
    int height = kKeepSize;
    FCString background = {};  ///< a picture's path; empty keeps the present one
    FCString overlay = {};     ///< the path of a picture inside the selection
    unsigned flags = 0;

    bool operator==(const Request&) const = default;

    void setCanvas(int canvasWidth, int canvasHeight) {
        background = joinFields("/", canvasWidth, canvasHeight);
        flags |= BlankCanvas;
    }

    FCString toText() const {
        return joinFields(",", x, y, width, height, background.empty() ? kKeepBackground : background.c_str(), overlay,
                          flags);
    }

    static Request fromText(const FCString& text) {
        const Fields fields(text, ",", Fields::kUnlimited, " \t");
        const FCString background = fields[4] == kKeepBackground ? FCString() : fields[4];
        return {fields.toInt(0), fields.toInt(1), fields.toInt(2), fields.toInt(3),
                background,      fields[5],       fields.toUInt(6)};
    }
};

}  // namespace position_tool

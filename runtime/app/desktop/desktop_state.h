// What the game changes on the desktop, and puts back: a display mode with all that it displaces, and power saving.
#pragma once

#include <optional>
#include <vector>

#include "runtime/app/desktop/game_monitors.h"
#include "runtime/app/settings/window_settings.h"

/// Keeps the screen saver and the monitor's power saving off while it lives.
class PowerSavingPause {
public:
    PowerSavingPause();
    PowerSavingPause(const PowerSavingPause&) = delete;
    PowerSavingPause& operator=(const PowerSavingPause&) = delete;
    ~PowerSavingPause();

private:
    std::vector<UINT> switchedOff_;
};

/// The display mode of full screen. The destructor gives the desktop back.
class FullScreenMode {
public:
    FullScreenMode(const GameMonitors& monitors, const WindowSettings& settings)
        : monitors_(monitors), settings_(settings) {}
    FullScreenMode(const FullScreenMode&) = delete;
    FullScreenMode& operator=(const FullScreenMode&) = delete;
    ~FullScreenMode() { restoreAtExit(); }

    bool isChanged() const { return desktopMode_.has_value(); }
    /// Does nothing while a mode is changed, or when the monitor has this size already or refuses it. A depth of 0 is
    /// the monitor's own.
    void change(int monitor, FCSize size, int bitsPerPixel, HWND gameWindow);
    /// False when no mode was changed.
    bool restoreDisplayMode();
    /// Lets the restored mode settle, then puts the icons and the other programs' windows back.
    void endFullScreen();
    void restoreAtExit();

private:
    struct OtherWindow {
        HWND handle;
        FCString title;
        FCString className;
        FCRect place;
    };

    /// Nothing for a window that is not to be put back.
    static std::optional<OtherWindow> describe(HWND window);
    void saveWindowPositions(HWND gameWindow);
    void restoreWindowPositions();

    const GameMonitors& monitors_;
    const WindowSettings& settings_;
    int monitor_ = 0;
    std::optional<DEVMODEA> desktopMode_;
    std::vector<OtherWindow> windows_;
    std::vector<POINT> icons_;
};

// The runtime has no menu bar: its commands are in the window's system menu.
#pragma once

#include <optional>

#include "runtime/app/settings/start_options.h"

class SystemMenu {
public:
    enum Command {
        OpenInEditor = 40001,
        About = 40002,
        KeepMonitorAspect = 40003,
        ViewRegisters = 40005,
        Settings = 40007,
        FitGame = 40008,  ///< has no entry
        StandardSize = 40009,
        DoubleSize = 40010,
        HalfSize = 40011,
        QuarterSize = 40012,
    };
    /// The entries that are greyed at times.
    enum Entry { SettingsEntry = 1, SizeEntry = 2, AboutEntry = 4, AllEntries = 7 };

    explicit SystemMenu(HWND window) : window_(window), menu_(GetSystemMenu(window, FALSE)) {}

    /// Nothing for a command that sets no size.
    static std::optional<FCSize> clientSizeOf(int command, FCSize game);

    void build(const StartOptions& options, bool resizable);
    /// Enables or greys the entries of `mask`, and returns those that were enabled before.
    int update(int enable, int mask);
    /// Pops the menu up and returns the chosen command, or 0.
    int track(bool minimized, bool maximized, bool doubleClickCloses);

private:
    /// The position of the submenu that begins with the command, or -1 when the menu has not been built.
    int submenuPosition(int firstCommand) const;

    HWND window_;
    HMENU menu_;
};

/// Pops an `app_requests::Popup` up at the cursor and returns the chosen command, or 0.
int trackEnginePopup(HWND owner, int popup);

/*
 * Remembers what full screen and power saving change on the desktop, and puts it back.
 * PowerSavingPause works by its lifetime alone. FullScreenMode::change stores the old mode, the
 * window places and the icons before it switches. The way back has two steps in a fixed order,
 * restoreDisplayMode and then endFullScreen, which restoreAtExit joins for the destructor. The
 * stored mode doubles as the mark that a mode is changed.
 */
#include "runtime/app/desktop/desktop_state.h"

#include "lib/core/ui/callback_guard.h"

namespace {

constexpr DWORD kModeSettlingMs = 1000;

constexpr struct {
    UINT get;
    UINT set;
} kPowerSavers[] = {
    {SPI_GETSCREENSAVEACTIVE, SPI_SETSCREENSAVEACTIVE},
    {SPI_GETLOWPOWERACTIVE, SPI_SETLOWPOWERACTIVE},
    {SPI_GETPOWEROFFACTIVE, SPI_SETPOWEROFFACTIVE},
};

BOOL CALLBACK collectWindow(HWND window, LPARAM list) {
    return guardCallback(nullptr, FALSE, [&] {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    });
}

}  // namespace

PowerSavingPause::PowerSavingPause() {
    // Room is taken first so that push_back cannot throw once a saver is off, which would leave it
    // unrecorded.
    switchedOff_.reserve(std::size(kPowerSavers));
    for (const auto& saver : kPowerSavers) {
        BOOL active = FALSE;
        // A saver that was off already is not recorded, so the destructor does not switch it on.
        if (SystemParametersInfoA(saver.get, 0, &active, 0) && active) {
            // The final 0 keeps the change out of the user's profile.
            SystemParametersInfoA(saver.set, FALSE, nullptr, 0);
            switchedOff_.push_back(saver.set);
        }
    }
}

PowerSavingPause::~PowerSavingPause() {
    for (const UINT action : switchedOff_)
        SystemParametersInfoA(action, TRUE, nullptr, 0);
}

void FullScreenMode::change(int monitor, FCSize size, int bitsPerPixel, HWND gameWindow) {
    if (isChanged() || !monitors_.isMonitorNumber(monitor))
        return;
    MonitorService& service = MonitorService::current();
    const char* const device = monitors_.device(monitor);
    const DEVMODEA desktop = service.currentMode(device);
    DEVMODEA wanted = desktop;
    wanted.dmPelsWidth = size.cx;
    wanted.dmPelsHeight = size.cy;
    wanted.dmDisplayFrequency = settings_.rates[monitor].fullScreen;
    if (bitsPerPixel > 0)
        wanted.dmBitsPerPel = bitsPerPixel;
    // Only the size is compared: a 1024x768 desktop asked for 1024x768 at another depth stays as
    // it is. CDS_TEST asks without switching, so a refusal leaves nothing to undo.
    if (DEV_INFO_(desktop).size == size || !service.changeMode(device, wanted, CDS_TEST))
        return;

    // Places are read before the switch, because a smaller screen can push windows and icons
    // about.
    if (settings_.restoresWindows)
        saveWindowPositions(gameWindow);
    if (settings_.restoresIcons)
        icons_ = service.iconPositions();
    monitor_ = monitor;
    desktopMode_ = desktop;
    // The system takes a mode that was set with this flag back even when the game crashes.
    service.changeMode(device, wanted, CDS_FULLSCREEN);
}

bool FullScreenMode::restoreDisplayMode() {
    // Emptying the member first lets the destructor find nothing left to do after an explicit
    // restore.
    std::optional<DEVMODEA> mode = std::exchange(desktopMode_, std::nullopt);
    if (!mode)
        return false;
    if (mode->dmDisplayFrequency == 0)
        mode->dmDisplayFrequency = settings_.rates[monitor_].desktop;
    MonitorService::current().changeMode(monitors_.device(monitor_), *mode, 0);
    return true;
}

void FullScreenMode::endFullScreen() {
    ClockService::current().sleep(kModeSettlingMs);
    MonitorService::current().placeIcons(std::exchange(icons_, {}));
    restoreWindowPositions();
}

void FullScreenMode::restoreAtExit() {
    if (restoreDisplayMode())
        endFullScreen();
}

std::optional<FullScreenMode::OtherWindow> FullScreenMode::describe(HWND window) {
    char title[1024];
    char className[1024];
    RECT place;
    // Hidden, minimised, owned and untitled windows yield nothing, and neither does the desktop's
    // own.
    if (!IsWindowVisible(window) || IsIconic(window) || GetWindow(window, GW_OWNER) ||
        !GetWindowTextA(window, title, sizeof title) || !GetClassNameA(window, className, sizeof className) ||
        TextView(className) == kDesktopWindowClass || !GetWindowRect(window, &place))
        return std::nullopt;
    return OtherWindow{window, title, className, place};
}

void FullScreenMode::saveWindowPositions(HWND gameWindow) {
    std::vector<HWND> all;
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&all));
    std::erase(all, gameWindow);
    windows_.clear();
    for (const HWND window : all) {
        if (const auto other = describe(window))
            windows_.push_back(*other);
    }
}

void FullScreenMode::restoreWindowPositions() {
    for (const OtherWindow& saved : std::exchange(windows_, {})) {
        // The handle may have passed to another window meanwhile.
        const auto now = describe(saved.handle);
        // A window whose title changed during play fails this test too and stays where it is.
        if (now && now->title == saved.title && now->className == saved.className)
            MoveWindow(saved.handle, saved.place.left, saved.place.top, saved.place.width(), saved.place.height(),
                       TRUE);
    }
}

// The player's window and screen settings: in the configuration file, or without a user folder in Stagora.ini.
#pragma once

#include <functional>

#include "lib/core/containers/bit_set.h"
#include "runtime/app/settings/monitor_setting.h"
#include "runtime/app/settings/start_options.h"

class UxQuilletIni;

class WindowSettings {
public:
    static constexpr unsigned kNoticeCount = 32;
    static constexpr int kNoMonitor = -1;

    struct RefreshRates {
        int fullScreen = 0;  ///< 0: the driver's choice
        int desktop = 0;     ///< for the way back, when the desktop's own rate is unknown
    };

    /// Settles the game's size and reads everything.
    explicit WindowSettings(const StartOptions& options);

    /// A read that is not `full` leaves the monitors' settings, the restoring options and the notices alone.
    void loadWindowSettings(bool full);
    void saveWindowSettings(const FCRect& normalPlace, bool maximized) const;
    void saveAspectSetting() const;

    FCSize gameSize;
    FCRect unscaledRect;  ///< the game's own screen, when the player's aspect ratio has changed its height

    MonitorSettings monitors;
    WINCNF_ current;
    bool needsSetUp = false;  ///< no monitor has a stored setting

    FCPoint position;
    FCSize frameSize;
    bool startsMaximized = false;
    bool keepsMonitorAspect = false;
    std::array<RefreshRates, UxMonitorManager::kMaxMonitors + 1> rates;
    int screenDepth = 0;  ///< 0: as the desktop has it
    int gameMonitor = kNoMonitor;
    bool restoresWindows = true;
    bool restoresIcons = true;
    FCBit silencedNotices{kNoticeCount};

private:
    using NumberReader = std::function<int(const FCString& key, int fallback)>;

    void setGameSize();
    void readWindowConfig(const UxQuilletIni& config, bool full);
    void readWindowIni(bool full);
    void readMonitorSettings(const UxQuilletIni& config);
    void readSharedKeys(const NumberReader& read, bool full);

    const StartOptions& options_;
};

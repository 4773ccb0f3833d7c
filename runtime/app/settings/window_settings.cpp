#include "runtime/app/settings/window_settings.h"

#include "lib/core/files/ini_file.h"
#include "lib/protocol/runtime_link.h"
#include "runtime/app/settings/config_file.h"

namespace {

constexpr int kLastMonitor = UxMonitorManager::kMaxMonitors;
constexpr char kIniSection[] = "system";
constexpr char kMonitorKey[] = "wincnf";
constexpr char kCurrentMonitorKey[] = "defwin";
constexpr char kMaximizedKey[] = "fMaxLaunch";
constexpr char kKeepAspectKey[] = "keepMonitorAspectRatio";
constexpr char kNoticesKey[] = "fExpl";

FCString numbered(const char* key, int number) {
    return FCString(key).appendInt(number);
}

/// Whatever count the text names, the set keeps its size.
void readNotices(FCBit& notices, const FCString& text) {
    FCBit stored(notices.bitCount());
    stored.fromText(text);
    for (unsigned bit = 0; bit < notices.bitCount(); ++bit)
        notices.set(bit, bit < stored.bitCount() && stored.get(bit));
}

}  // namespace

WindowSettings::WindowSettings(const StartOptions& options) : gameSize(options.viewSize), options_(options) {
    setGameSize();
    loadWindowSettings(true);
}

void WindowSettings::setGameSize() {
    UxQuilletIni config(options_.configPath());
    const ScreenAspectRatio ratio = ScreenAspectRatio::read(config);
    const std::int64_t height = ratio.across > 0 ? std::int64_t{gameSize.cx} * ratio.down / ratio.across : 0;
    if (height > 0 && height <= StartOptions::kLargestView) {
        unscaledRect = {0, 0, gameSize.cx, gameSize.cy};
        gameSize.cy = static_cast<int>(height);
    }
    ScreenAspectRatio::settleChange(config);
}

void WindowSettings::loadWindowSettings(bool full) {
    if (options_.userFolder.empty())
        readWindowIni(full);
    else
        readWindowConfig(UxQuilletIni(options_.configPath()), full);
}

void WindowSettings::readWindowConfig(const UxQuilletIni& config, bool full) {
    readSharedKeys([&](const FCString& key, int fallback) { return config.readInt(key, fallback); }, full);
    frameSize = {config.readInt("sw", 0), config.readInt("sh", 0)};
    startsMaximized = config.readBool(kMaximizedKey, false);
    keepsMonitorAspect = config.readBool(kKeepAspectKey, false);
    if (full) {
        readMonitorSettings(config);
        readNotices(silencedNotices, config.readText(kNoticesKey));
    }
}

void WindowSettings::readWindowIni(bool full) {
    FCIniFile ini;
    ini.open(runtime_link::kRuntimeIniFile);
    ini.setSection(kIniSection);
    readSharedKeys([&](const FCString& key, int fallback) { return ini.getInt(key.c_str(), fallback); }, full);
    screenDepth = ini.getInt("screenDepth", 0);
    gameMonitor = ini.getInt("gameMonitor", kNoMonitor);
}

void WindowSettings::readSharedKeys(const NumberReader& read, bool full) {
    position = {read("sx", 0), read("sy", 0)};
    rates[1] = {read("fq", 0), read("refq", 0)};
    const auto readRate = [&](const char* key, int monitor, int ofFirst) {
        const int rate = read(numbered(key, monitor), ofFirst);
        return rate < 0 ? ofFirst : rate;
    };
    for (int monitor = 2; monitor <= kLastMonitor; ++monitor)
        rates[monitor] = {readRate("fq", monitor, rates[1].fullScreen), readRate("refq", monitor, rates[1].desktop)};
    if (full) {
        restoresWindows = read("restoreWindow", 1) != 0;
        restoresIcons = read("restoreIcon", 1) != 0;
    }
}

void WindowSettings::readMonitorSettings(const UxQuilletIni& config) {
    needsSetUp = true;
    for (int monitor = 1; monitor <= kLastMonitor; ++monitor) {
        const FCString text = config.readText(numbered(kMonitorKey, monitor));
        if (text.empty()) {
            monitors[monitor].setPreset(options_.displayPreset);
        } else {
            monitors[monitor].fromText(text);
            needsSetUp = false;
        }
    }

    if (needsSetUp) {
        current.setPreset(options_.isLayoutEditor() ? WINCNF_::FixedPreset : options_.displayPreset);
        current.setMonitor(1);
        monitors[1] = current;
    } else if (const int used = config.readInt(kCurrentMonitorKey, 1); used >= 1 && used <= kLastMonitor) {
        current = monitors[used];
    }
}

void WindowSettings::saveWindowSettings(const FCRect& normalPlace, bool maximized) const {
    if (options_.userFolder.empty()) {
        FCIniFile ini;
        ini.open(runtime_link::kRuntimeIniFile);
        ini.writeInt("sx", normalPlace.left, kIniSection);
        ini.writeInt("sy", normalPlace.top, kIniSection);
        return;
    }

    UxQuilletIni config(options_.configPath());
    config.setInt("sx", normalPlace.left);
    config.setInt("sy", normalPlace.top);
    config.setInt("sw", normalPlace.width());
    config.setInt("sh", normalPlace.height());
    config.setText(kNoticesKey, silencedNotices.toText());
    if (options_.remembersMaximized)
        config.setInt(kMaximizedKey, maximized);
    for (int monitor = 1; monitor <= kLastMonitor; ++monitor)
        config.setText(numbered(kMonitorKey, monitor), monitors[monitor].toText());
    config.setInt(kCurrentMonitorKey, current.isSet() ? current.monitor : 1);
    config.save();
}

void WindowSettings::saveAspectSetting() const {
    UxQuilletIni config(options_.configPath());
    config.setInt(kKeepAspectKey, keepsMonitorAspect);
    config.save();
}

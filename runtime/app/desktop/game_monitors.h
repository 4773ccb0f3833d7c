// The monitors as they were at start-up, and which of their display modes suit the game.
#pragma once

#include <optional>
#include <vector>

#include "runtime/app/settings/monitor_setting.h"

struct DEV_INFO_ {
    explicit DEV_INFO_(const DEVMODEA& mode);

    /// A display reports 0 or 1 for the hardware's own rate, which the modes need not name.
    static constexpr int kDefaultRate = 1;

    /// A frequency of `kDefaultRate` or less in the other stands for any.
    bool hasDepthAndRateOf(const DEV_INFO_& other) const;
    bool matches(const DEV_INFO_& other) const { return hasDepthAndRateOf(other) && isSameAspect(size, other.size); }
    bool operator==(const DEV_INFO_&) const = default;

    int bitsPerPixel;
    FCSize size;
    int displayFlags;
    int frequency;
};

/// A number that names no monitor stands for the primary one.
class GameMonitors {
public:
    explicit GameMonitors(FCSize gameSize);

    FCSize gameSize() const { return gameSize_; }
    int count() const { return table_.count; }
    bool isMonitorNumber(int number) const { return number >= 1 && number <= count(); }
    const char* device(int monitor) const { return table_.records[orPrimary(monitor)].szDevice; }
    DEV_INFO_ desktopMode(int monitor) const { return DEV_INFO_(table_.modes[orPrimary(monitor)]); }
    int monitorOfRect(const FCRect& rect) const;
    /// Where the monitor lies at this moment, whatever its mode; empty when it has gone.
    FCRect currentBounds(int monitor) const;

    /// The modes that hold the whole game; with `likeDesktop`, only those that match the desktop's.
    std::vector<DEV_INFO_> listDisplayModes(int monitor, bool likeDesktop) const;
    /// The smallest mode that holds the game. With `likeDesktop`, one that matches the desktop's if there is any.
    std::optional<FCSize> chooseMode(int monitor, bool likeDesktop) const;
    /// A mode as wide as the game and of the desktop's aspect, or else the narrowest that holds the game.
    std::optional<FCSize> chooseGameWidthMode(int monitor) const;
    /// The first setting of a monitor: the preset's, or a resizable one when no mode holds the game.
    WINCNF_ autoConfigure(const WINCNF_& old, int monitor, int preset) const;

    /// The numbers of the Direct3D filters that can scale the game there; none when Direct3D cannot.
    std::vector<int> direct3DFilters(int monitor) const;

private:
    int orPrimary(int monitor) const { return isMonitorNumber(monitor) ? monitor : table_.primary; }

    UxMonitorManager table_;
    FCSize gameSize_;
};

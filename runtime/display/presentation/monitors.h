// The monitors of the desktop, their display modes, and the icons that a change of mode displaces.
#pragma once

#include <array>
#include <vector>

#include "lib/core/system/services.h"

inline constexpr char kDesktopWindowClass[] = "Progman";

class MonitorService : public Service<MonitorService> {
public:
    /// In the system's order.
    virtual std::vector<MONITORINFOEXA> monitors();
    /// The size, depth and frequency in force on a device; zeros when they cannot be read.
    virtual DEVMODEA currentMode(const char* device);
    virtual std::vector<DEVMODEA> modes(const char* device);
    /// `flags` are `CDS_` flags.
    virtual bool changeMode(const char* device, DEVMODEA mode, DWORD flags);

    /// Empty when they cannot be read.
    virtual std::vector<POINT> iconPositions();
    virtual void placeIcons(const std::vector<POINT>& positions);
};

/// A table of the monitors. They are numbered from 1; entry 0 is unused.
class UxMonitorManager {
public:
    static constexpr int kMaxMonitors = 9;

    /// Monitors beyond kMaxMonitors are left out.
    void enumerate(bool readModes);

    int count = 0;
    int primary = 1;
    std::array<MONITORINFOEXA, kMaxMonitors + 1> records{};
    std::array<DEVMODEA, kMaxMonitors + 1> modes{};
};

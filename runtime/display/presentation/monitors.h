// The monitors of the desktop and their display modes.
#pragma once

#include <array>
#include <vector>

#include "lib/core/system/services.h"

class MonitorService : public Service<MonitorService> {
public:
    /// In the system's order.
    virtual std::vector<MONITORINFOEXA> monitors();
    /// The size, depth and frequency in force on a device; zeros when they cannot be read.
    virtual DEVMODEA currentMode(const char* device);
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

/*
 * Gathers the monitors through the system's enumeration calls, reads and changes their display
 * modes, and fills a numbered table from the result. UxMonitorManager::enumerate takes one list
 * from the current MonitorService and then, if asked, reads a mode for each entry by its device
 * name. The records are copies, so the table shows the moment of the last call and does not follow
 * later changes.
 */
#include "runtime/display/presentation/monitors.h"

#include <algorithm>

#include "lib/core/system/handle.h"

namespace {

BOOL CALLBACK collectMonitor(HMONITOR monitor, HDC, RECT*, LPARAM handles) {
    auto& found = *reinterpret_cast<std::vector<MONITORINFOEXA>*>(handles);
    MONITORINFOEXA record{};
    record.cbSize = sizeof record;
    // At the reserved capacity the enumeration ends instead of growing the vector. A failed query
    // ends it too; the monitors found so far are kept.
    if (found.size() == found.capacity() || !GetMonitorInfoA(monitor, &record))
        return FALSE;
    found.push_back(record);
    return TRUE;
}

}  // namespace

std::vector<MONITORINFOEXA> MonitorService::monitors() {
    std::vector<MONITORINFOEXA> found;
    found.reserve(GetSystemMetrics(SM_CMONITORS));  // so that the callback cannot throw
    EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&found));
    return found;
}

DEVMODEA MonitorService::currentMode(const char* device) {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    // An information context is enough for reading capabilities. If none can be created, the four
    // values stay zero although dmFields still names them.
    if (const UniqueMemoryDc context{CreateICA(device, device, nullptr, nullptr)}) {
        mode.dmPelsWidth = GetDeviceCaps(context.get(), HORZRES);
        mode.dmPelsHeight = GetDeviceCaps(context.get(), VERTRES);
        mode.dmBitsPerPel = GetDeviceCaps(context.get(), BITSPIXEL);
        mode.dmDisplayFrequency = GetDeviceCaps(context.get(), VREFRESH);
    }
    return mode;
}

std::vector<DEVMODEA> MonitorService::modes(const char* device) {
    std::vector<DEVMODEA> found;
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    // The number of modes found so far is also the index of the next one, so the loop asks for 0,
    // 1, 2 and so on until the first call that fails.
    while (EnumDisplaySettingsA(device, found.size(), &mode))
        found.push_back(mode);
    return found;
}

bool MonitorService::changeMode(const char* device, DEVMODEA mode, DWORD flags) {
    return ChangeDisplaySettingsExA(device, &mode, nullptr, flags, nullptr) == DISP_CHANGE_SUCCESSFUL;
}

void UxMonitorManager::enumerate(bool readModes) {
    MonitorService& service = MonitorService::current();
    const std::vector<MONITORINFOEXA> found = service.monitors();
    count = std::min(static_cast<int>(found.size()), kMaxMonitors);
    // Stays 1 if no kept monitor carries the primary flag, even when the list is empty.
    primary = 1;
    for (int number = 1; number <= count; ++number) {
        // Shifts by one: found[0] becomes entry 1. Entries above `count` keep what an earlier call
        // left there, as do all the modes when readModes is false.
        records[number] = found[number - 1];
        if (records[number].dwFlags & MONITORINFOF_PRIMARY)
            primary = number;
        if (readModes)
            modes[number] = service.currentMode(records[number].szDevice);
    }
}

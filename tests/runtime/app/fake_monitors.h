// A desktop of several monitors, whose modes and icons exist only in the test.
#pragma once

#include <cstring>

#include "runtime/app/desktop/game_monitors.h"

/// "WIDE" runs at 1920 x 1080; "TINY" has no mode above 640 x 480.
class FakeMonitors : public MonitorService {
public:
    // Fields not set here stay zero.
    static DEVMODEA mode(DWORD width, DWORD height, DWORD depth = 32) {
        DEVMODEA result{};
        result.dmPelsWidth = width;
        result.dmPelsHeight = height;
        result.dmBitsPerPel = depth;
        result.dmDisplayFrequency = 60;
        return result;
    }

    std::vector<MONITORINFOEXA> monitors() override {
        std::vector<MONITORINFOEXA> found(2);
        std::strcpy(found[0].szDevice, "WIDE");
        std::strcpy(found[1].szDevice, "TINY");
        return found;
    }
    // The first mode in the list serves as the current one, so reordering the list changes the
    // desktop's size.
    DEVMODEA currentMode(const char* device) override { return modes(device).front(); }
    std::vector<DEVMODEA> modes(const char* device) override {
        if (TextView(device) == "TINY")
            return {mode(640, 480)};
        // The 16-bit mode and the mixed shapes give the mode filter something to leave out.
        return {mode(1920, 1080), mode(640, 480), mode(1024, 768), mode(1280, 720, 16), mode(1600, 900)};
    }
    bool changeMode(const char* device, DEVMODEA wanted, DWORD flags) override {
        // CDS_TEST only asks. Any other call is recorded and resets the icon, as a real change may
        // move icons, even when accepts is false.
        if (flags != CDS_TEST) {
            changes.push_back((FCString(device) + " " + resolutionText(DEV_INFO_(wanted).size)).c_str());
            icon = {};
        }
        return accepts;
    }
    std::vector<POINT> iconPositions() override { return {icon}; }
    // at(0) throws on an empty list, so a caller that lost the positions fails the test.
    void placeIcons(const std::vector<POINT>& positions) override { icon = positions.at(0); }

    bool accepts = true;
    std::vector<std::string> changes;
    FCPoint icon{1800, 900};

private:
    // Declared last, so it is set up after the fields the calls use and removed before them.
    ServiceOverride<MonitorService> override_{*this};
};

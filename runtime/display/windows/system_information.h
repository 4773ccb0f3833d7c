// Facts about the machine that the game runs on.
#pragma once

#include "lib/core/system/os_version.h"
#include "runtime/display/presentation/monitors.h"

class UxDriveInfo {
public:
    static constexpr int kAnyType = -1;
    static constexpr int kNoDrive = -1;

    /// The next drive (0 is A) of a `DRIVE_` type from `cursor` on, or kNoDrive. The cursor moves past it.
    static int nextDrive(int& cursor, int type);
};

/// The monitors are counted at once; their records are empty until `enumerate`.
class UxDisplayInfo : public UxMonitorManager {
public:
    UxDisplayInfo();

    UxOsVersion version;
};

/// As things were when it was built.
class FCSystemInformation {
public:
    FCSystemInformation();
    virtual ~FCSystemInformation() = default;

    MEMORYSTATUS memory{};
    SYSTEMTIME localTime;
    UxOsVersion version;
    UxDriveInfo drives;
    UxDisplayInfo display;
};

/// The free resources in percent, into the places that are not null. False where the system has no resource meter.
bool freeResourcesProbe(int* system, int* gdi, int* user);

#include "runtime/display/windows/system_information.h"

#include <algorithm>

#include "lib/core/system/dll.h"

int UxDriveInfo::nextDrive(int& cursor, int type) {
    constexpr int kDriveCount = 26;
    const DWORD present = GetLogicalDrives();
    for (int drive = std::max(cursor, 0); drive < kDriveCount; ++drive) {
        if (!(present >> drive & 1))
            continue;
        const char root[] = {static_cast<char>('A' + drive), ':', '\\', '\0'};
        const int found = static_cast<int>(GetDriveTypeA(root));
        if (type == kAnyType ? found != DRIVE_NO_ROOT_DIR : found == type) {
            cursor = drive + 1;
            return drive;
        }
    }
    return kNoDrive;
}

UxDisplayInfo::UxDisplayInfo() {
    count = std::clamp(GetSystemMetrics(SM_CMONITORS), 1, kMaxMonitors);
}

FCSystemInformation::FCSystemInformation() : localTime(ClockService::current().localTime()) {
    memory.dwLength = sizeof memory;
    GlobalMemoryStatus(&memory);
}

bool freeResourcesProbe(int* system, int* gdi, int* user) {
    FCDll meter;
    meter.load("rsrc32.dll");
    const auto freePercent = meter.getProc<int(__stdcall*)(int)>("_MyGetFreeSystemResources32@4");
    if (!freePercent)
        return false;
    int kind = 0;
    for (int* place : {system, gdi, user}) {
        if (place)
            *place = freePercent(kind);
        ++kind;
    }
    return true;
}

/*
 * Asks Windows for its version once, at construction, and answers the questions from that stored
 * reply.
 */
#include "lib/core/system/os_version.h"

UxOsVersion::UxOsVersion() {
    // The size tells GetVersionExA that this is the longer structure, whose wProductType
    // isServer() reads.
    info_.dwOSVersionInfoSize = sizeof info_;
    GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info_));
}

int UxOsVersion::version() const {
    // Version 6.1 becomes 0x0601, so plain integer comparison orders versions.
    return MAKEWORD(info_.dwMinorVersion, info_.dwMajorVersion);
}

bool UxOsVersion::isAtLeast(int win9xValue, int ntValue) const {
    const int wanted = isWin9x() ? win9xValue : ntValue;
    // kNever is -1, which any version would reach, so it is tested separately.
    return wanted != kNever && version() >= wanted;
}

bool UxOsVersion::isVista() const {
    return !isWin9x() && version() == _WIN32_WINNT_VISTA;
}

bool UxOsVersion::isWindows7() const {
    return !isWin9x() && version() == _WIN32_WINNT_WIN7;
}

bool UxOsVersion::isServer() const {
    return isAtLeast(kNever, _WIN32_WINNT_WS03) && info_.wProductType != VER_NT_WORKSTATION;
}

bool runsOnWine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

// The version of Windows.
#pragma once

#include <windows.h>

/// Versions are written major * 256 + minor: 0x0501 is Windows XP.
class UxOsVersion {
public:
    static constexpr int kNever = -1;

    UxOsVersion();
    explicit UxOsVersion(const OSVERSIONINFOEXA& info) : info_(info) {}

    /// Compares with the value of the running platform; `kNever` gives false.
    bool isAtLeast(int win9xValue, int ntValue) const;
    bool isVista() const;
    bool isWindows7() const;
    bool isServer() const;

    const OSVERSIONINFOEXA& versionInfo() const { return info_; }

private:
    int version() const;
    bool isWin9x() const { return info_.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS; }

    OSVERSIONINFOEXA info_{};
};

bool runsOnWine();

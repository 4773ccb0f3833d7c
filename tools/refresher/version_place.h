// Where an installation keeps its version number.
#pragma once

#include <windows.h>

#include "lib/core/text/string.h"

struct VersionPlace {
    enum class Kind { None = 0, IniFile = 1, UserRegistry = 2, MachineRegistry = 3, LytFile = 4 };

    Kind kind = Kind::None;
    FCString file;
    FCString section;  ///< of the ini file, or the registry's subkey
    FCString key;

    /// 0 when there is none.
    int read() const;
    void record(const FCString& version) const;
};

/// Reads the value of a U line. Its file is relative to `installFolder`.
VersionPlace parseVersionPlace(TextView value, const FCString& installFolder);

// Reading an emotion mark's numbers back from the name of its picture.
#pragma once

#include <optional>

#include "lib/core/text/string.h"

struct ManpuId {
    int kind = 0;
    int number = 0;

    bool operator==(const ManpuId&) const = default;
};

/// The reverse of `ProjectPaths::appendManpuFileName`; nothing for a name that is no hexadecimal number.
std::optional<ManpuId> parseHexFileName(TextView path);

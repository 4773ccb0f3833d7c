/*
 * Splits the leading hexadecimal digits of a picture's name into kind and number.
 */
#include "editor/model/project/manpu_file_name.h"

#include <charconv>

#include "lib/core/files/path_name.h"

std::optional<ManpuId> parseHexFileName(TextView path) {
    constexpr int kNumbersPerKind = 0x1000;
    const FCString name = FCPathName(path).getFileName();
    int value = 0;
    if (std::from_chars(name.c_str(), name.c_str() + name.size(), value, 16).ec != std::errc() || value < 0)
        return std::nullopt;
    // "12034" gives kind 0x12 and number 0x034, that is 18 and 52.
    return ManpuId{value / kNumbersPerKind, value % kNumbersPerKind};
}

#include "editor/model/project/file_stamp.h"

#include <windows.h>

#include <bit>

FileStamp FileStamp::of(const FCString& path) {
    WIN32_FILE_ATTRIBUTE_DATA file;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file))
        return {};
    return {std::bit_cast<std::uint64_t>(file.ftLastWriteTime), file.nFileSizeLow};
}

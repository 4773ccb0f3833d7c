// Looking at a file's next bytes without moving on.
#pragma once

#include "lib/core/files/file.h"

/// Up to `count` bytes from the position, which stays; none from a closed file.
inline Bytes peekBytes(FCFile& file, DWORD count = MAXDWORD) {
    if (!file.isOpen())
        return {};
    const DWORD position = file.position();
    Bytes bytes = file.readBytes(count);
    file.seek(FILE_BEGIN, position);
    return bytes;
}

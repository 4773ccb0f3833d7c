// The file in the game's folder through which the probing DLLs tell a test what happened.
#pragma once

#include "lib/core/files/file.h"

inline void note(const FCString& event) {
    FCFile log("probe.log", OPEN_ALWAYS, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE);
    log.write(asBytes((event + " ").view()));
}

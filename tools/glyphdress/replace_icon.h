// Writing an icon into a program's resources.
#pragma once

#include "lib/core/text/string.h"

/// The images get the ids from `baseId` on. On a failure the program stays as it was.
bool replaceExeIcon(const FCString& exePath, const FCString& iconPath, int groupId, int baseId);

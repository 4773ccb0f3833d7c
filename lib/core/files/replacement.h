// The two steps that safe saving and safe copying share.
#pragma once

#include "lib/core/files/path_name.h"

/// An unused name in the folder of `target`. It begins with a dot, so that enumerations pass over it.
FCString temporaryNameBeside(const FCPathName& target);
/// Renames `temporary` to `target` in one step. Returns 0 or the error code.
DWORD renameOver(const FCString& temporary, const FCPathName& target);

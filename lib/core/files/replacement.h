// The two steps that safe saving and safe copying share.
#pragma once

#include <cstdint>

#include "lib/core/files/path_name.h"

/// When the process began, in the system's file-time units; 0 when it cannot be told. A process id is given again
/// once its process has ended, the time with it is not.
std::uint64_t processStartTime(DWORD process = GetCurrentProcessId());

/// Whether the process of that id and start has ended, so that what it left may be deleted. A process that may not
/// be looked at counts as running.
bool hasProcessEnded(DWORD process, std::uint64_t started);
/// A name in the folder of `target` that this process has not used before. It begins with a dot, so that
/// enumerations pass over it, and tells the target and the process that made it, by its id and its start. Another
/// process may have left a file of that name.
FCString nextNameBeside(const FCPathName& target, DWORD process = GetCurrentProcessId(),
                        std::uint64_t started = processStartTime());
/// Deletes what `nextNameBeside` named for this target in processes that have ended: a save that was killed.
void removeStaleNamesBeside(const FCPathName& target);
/// The same for every target in the folder and in the folders below it.
void removeStaleNamesWithin(TextView folder);
/// A `nextNameBeside` that no file or folder has.
FCString temporaryNameBeside(const FCPathName& target);
/// Renames `temporary` to `target` in one step. Returns 0 or the error code.
DWORD renameOver(const FCString& temporary, const FCPathName& target);

// What must hold before the game's window opens.
#pragma once

#include <optional>

#include "lib/core/system/os_version.h"
#include "runtime/app/settings/start_options.h"

/// Has the save folder made, and made writable, with the player's consent. When that fails it tells the player why the
/// game ends, and returns false.
bool ensureSaveFolder(const StartOptions& options, const UxOsVersion& system);

enum class Environment { Accepted, OldSystemDeclined, FewResourcesDeclined };

/// `freeGdiPercent` is what the resource meter of Windows 9x says.
Environment checkEnvironment(const FCString& title, const UxOsVersion& system, std::optional<int> freeGdiPercent);

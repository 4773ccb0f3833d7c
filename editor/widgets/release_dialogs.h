// The names of a game's release modes, and the choice of the one in focus.
#pragma once

#include <array>

#include "editor/widgets/editor_host.h"

class FCDialogBase;

/// One item for each release mode, in every dialog that lists them.
inline constexpr std::array<int, kReleaseCount> kReleaseItems = {1800, 1801, 1802, 1803, 1804, 1805, 1806};

/// Gives those items the release names, and disables the ones whose `releaseBit` is in the mask.
void fillReleaseButtons(FCDialogBase& dialog, const ProjectSettings& settings, std::uint32_t disabledMask = 0);

/// Each is true on OK, after which the chart needs drawing anew.
bool editReleaseNames(EditorHost& host);
bool chooseReleaseMode(EditorHost& host);

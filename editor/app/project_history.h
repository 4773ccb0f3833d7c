// The project files that were saved last, and their menu.
#pragma once

#include <vector>

#include "lib/core/text/string.h"
#include "lib/core/ui/menu.h"

/// Full paths, the newest last.
using ProjectHistory = std::vector<FCString>;

constexpr int kMaxProjectHistory = 16;

/// Makes the path the newest entry.
void addProjectHistory(ProjectHistory& history, TextView path);
/// The entry `age` places older than the newest; empty when there is none.
FCString historyEntry(const ProjectHistory& history, int age);
/// The newest first, with ids counting up from `firstId`.
MenuItems historyMenuItems(const ProjectHistory& history, int firstId);
/// Asks first.
void clearProjectHistory(ProjectHistory& history);

// The different lines that a scene already has, by kind, for inserting again.
#pragma once

#include <span>
#include <vector>

#include "editor/model/scene/edit_data.h"

struct ReuseEntry {
    FCString label;
    UxQuilletEditData line;
};

struct ReuseGroup {
    FCString title;                   ///< with the number of entries
    std::vector<ReuseEntry> entries;  ///< sorted by label; of lines with one label, the first
};

/// Only the groups that have entries.
std::vector<ReuseGroup> buildReuseIndex(std::span<const UxQuilletEditData> lines);

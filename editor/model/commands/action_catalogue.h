// The actions that an author can choose from, by category.
#pragma once

#include <span>
#include <vector>

struct ActionEntry {
    int number;
    const char* label;
};

/// An action may stand in several categories, under different labels.
struct ActionCategory {
    const char* name;
    std::span<const ActionEntry> entries;
};

enum ActionCatalogueOption : unsigned {
    kWithNoAction = 0x1,         ///< a first category whose one entry is -1
    kWithoutStateQueries = 0x2,  ///< for where no result can be received
};

std::vector<ActionCategory> actionCatalogue(unsigned options);
/// The label of the number's first entry; null when it has none.
const char* findActionLabel(int number, unsigned options);

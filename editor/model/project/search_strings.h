// The texts that the author has searched for, kept in "def.searchStrings.dat".
#pragma once

#include <vector>

#include "editor/model/project/definition_folder.h"

/// Oldest first. A damaged file gives the texts before the damage.
std::vector<FCString> loadSearchStrings(const DefinitionFolder& folder);
/// Makes the text the newest of the twenty that are kept; false when the file was not written.
DefinitionWrite addSearchString(const DefinitionFolder& folder, const FCString& text);

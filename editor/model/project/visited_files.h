// Lets a walk over files that refer to each other read each only once.
#pragma once

#include <string>
#include <unordered_set>

#include "lib/core/text/shift_jis.h"
#include "lib/core/text/string.h"

class VisitedFiles {
public:
    /// True the first time that a path is given, whatever its case.
    bool markFileVisited(TextView path) { return !path.empty() && paths_.insert(sjis::toLower(path)).second; }

private:
    std::unordered_set<std::string> paths_;
};

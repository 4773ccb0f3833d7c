// What the definitions of the game's screens have in common.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "lib/core/text/string.h"

/// A picture or select-item file, and where it is put.
struct PlacedFile {
    FCString file;
    StoredPoint at;

    bool operator==(const PlacedFile&) const = default;
    static void fields(auto& io, auto& self) { io(self.file, self.at); }
};

/// What follows the last backslash; all of a text without one.
std::string_view lastPathPart(TextView path);

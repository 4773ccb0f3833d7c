// Reads scenario data back into lines, so that the editor's records can tell what their fields mean.
#pragma once

#include "editor/model/scene/edit_data.h"
#include "lib/core/system/diagnostic.h"

/// The message is for the author.
class UnplayableScene : public Diagnostic {
public:
    explicit UnplayableScene(TextView message) : Diagnostic("sc00", message) {}
};

/// A line for each record. Throws UnplayableScene for a file that is missing, scrambled or damaged.
LineList readScene(const FCString& path);

// One run of the converter: which files it takes, and what it calls their outputs.
#pragma once

#include "lib/core/files/path_name.h"
#include "tools/voxcvt/voice_encoder.h"

struct RunOptions {
    enum class Walk { Pattern, FolderTree, Folder };

    FCString input;      ///< a name or pattern for Walk::Pattern, else a folder
    FCString outFolder;  ///< empty: beside each input
    VoiceSettings voice;
    int figures = 0;  ///< above 0: name each output by its voice id, in this many digits
    Walk walk = Walk::Pattern;
    bool splitByThousands = false;  ///< Walk::FolderTree only
};

/// Prints a line for each converted file and goes on after a failed one. True when none failed.
bool runConversions(const RunOptions& options);

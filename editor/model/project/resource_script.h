// Resource scripts: lists of files to copy and folders to make.
#pragma once

#include <vector>

#include "lib/core/text/string.h"

class Progress;

namespace FCFileBatchUty {

struct CMD {
    enum class Kind { Update, Copy, MakeFolder };

    Kind kind = Kind::MakeFolder;
    FCString source;  ///< a file, or a folder with its backslash; also the folder to make
    FCString target;

    bool execute() const;
    /// What the command produces.
    const FCString& result() const { return kind == Kind::MakeFolder ? source : target; }
};

}  // namespace FCFileBatchUty

using ResourceCommands = std::vector<FCFileBatchUty::CMD>;

/// The commands of a script file, with "%s%" and "%d%" replaced by the two bases; none when the file is missing.
ResourceCommands readResourceScript(const FCString& script, const FCString& sourceBase, const FCString& targetBase);

/// Runs all commands in one stage of `progress`, and then names those that failed in one box.
void runResourceCommands(const ResourceCommands& commands, Progress& progress, const char* title, const char* text);

// Scenario data (.sce): the form of a scene that the engine reads.
#pragma once

#include <span>

#include "editor/model/scene/edit_data.h"
#include "lib/core/files/byte_writer.h"

class Project;
class ProjectPaths;

class ScenarioDataHeader {
public:
    static constexpr std::size_t kSize = 276;
    /// Scrambling starts here, at the library count.
    static constexpr std::size_t kPlainSize = 16;

    void setCount(int records) { recordCount_ = records; }
    /// False when the list is too long and has been cut.
    bool setLibraries(int count, TextView list);
    void write(ByteWriter& out) const;

private:
    int recordCount_ = 0;
    int libraryCount_ = 0;
    FCString libraries_;
};

/// The whole file, not yet scrambled. Message lines go with the flags that describe their text, and "*" for the
/// character's own name.
Bytes buildScenarioData(std::span<const UxQuilletEditData> lines, const Project& project);

/// Writes the file of the scene that the first line names. False when nothing was written; the user knows why, unless
/// there are no lines. A failed write leaves the old file and goes to the user, as with `FCFile`.
bool exportSce(std::span<const UxQuilletEditData> lines, const Project& project, bool askBeforeOverwrite);

/// Whether a scene of this name can have files; if not, tells the user.
bool checkSceneName(const ProjectPaths& paths, TextView name);

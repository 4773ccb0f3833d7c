// Keeping copies of a scene's staging file.
#pragma once

#include "editor/model/project/project.h"

/// Writes a time-stamped copy whose second line holds the project's next backup serial, the time and the comment.
/// Does nothing when the scene has no staging file. A failure goes to the user, as with `FCFile`.
void backupStagingFile(Project& project, TextView name, TextView comment);

/// Copies the staging file as it is into a folder, over an earlier copy. False only when that failed.
bool backupStagingFileTo(const ProjectPaths& paths, TextView name, const FCString& folder);

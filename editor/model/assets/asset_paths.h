// Where the paths that an author types or drops into the image and sound tools lead.
#pragma once

#include "editor/model/project/project_paths.h"

/// A path without a drive colon or a leading backslash lies in the game folder.
FCString resolveGamePath(const ProjectPaths& paths, TextView path);

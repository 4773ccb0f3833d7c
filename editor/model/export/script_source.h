// Command lines as statements of scenario source code: a draft for the author to edit, not a compilable program.
#pragma once

#include <span>

#include "editor/model/scene/edit_data.h"

class ProjectPaths;

/// A suppressed line, and one of a command without a statement, adds nothing.
void appendCppSource(FCString& out, const UxQuilletEditData& line);

/// Writes the scene's statements into the project folder and opens the file. Without any, an earlier file stays.
void exportCppSource(std::span<const UxQuilletEditData> lines, const ProjectPaths& paths);

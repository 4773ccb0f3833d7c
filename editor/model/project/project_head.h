// The head of a project file (.wks): its mark, its version and the project's settings. The chart follows it.
#pragma once

#include "editor/model/project/project_settings.h"
#include "lib/core/files/byte_writer.h"

constexpr int kProjectFileVersion = 12;

enum class ProjectFileStatus { Ok, NotAProject, TooNew, Damaged };

/// What the file's version lacks keeps the value that `settings` has, or gets what the editor of its day built in.
ProjectFileStatus readProjectHead(ByteReader& reader, ProjectSettings& settings);
/// In the newest version.
void writeProjectHead(ByteWriter& writer, const ProjectSettings& settings);

// Bringing a project's folder into being, keeping its runtime current, and making working folders on demand.
#pragma once

#include <optional>

#include "editor/model/project/project.h"

class Progress;

/// Creates what the folder lacks and fills it from the templates beside the editor, by "init.lyt" when there is one.
/// False when the user will not have a missing folder created, or that fails. Whatever else fails is named in one box.
bool prepareProjectFolder(const ProjectPaths& paths, const FCString& folder, Progress& progress);

/// Lays out the groups and scenes that a new project starts with.
void createChartTemplate(Project& project);

/// Where a project's game folder takes the runtime from: the folder beside the editor that "init.lyt" copies when
/// there is such a script, else the built-in template.
FCString runtimeTemplateFolder(const ProjectPaths& paths);
/// The names of the files that the runtime's template puts into a game folder, in order; not those of its folders.
std::vector<FCString> runtimeTemplateFiles(const ProjectPaths& paths);

enum class RuntimeUpdate { Declined = -1, NothingNewer = 0, Copied = 1 };
/// Offers to replace the project's runtime files with the editor's newer ones.
RuntimeUpdate checkRuntimeUpdates(const ProjectPaths& paths, Progress& progress);

/// Chooses the wording of the question.
enum class FolderPurpose { General, Output, Input, ThumbnailCache, TemporaryImages };
/// True when the folder exists, or was created after a question.
bool confirmCreateFolder(const FCString& folder, FolderPurpose purpose = FolderPurpose::General);

/// An unused name in the project's temporary folder. Nothing when that folder was to be created and could not be.
std::optional<FCString> makeTempImagePath(const ProjectPaths& paths, TextView suffix, bool createFolder = true);

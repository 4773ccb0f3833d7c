// The project file (.wks); its layout is in docs/formats/project.md.
#pragma once

#include "editor/model/project/chart.h"
#include "editor/model/project/project_head.h"

/// What a project file holds, apart from the open project.
struct ProjectData {
    ProjectSettings settings;
    Chart chart;
    int unresolved = 0;  ///< how many references between nodes had to be dropped
};

/// What the file's version lacks keeps the value that `data.settings` has. After a failure `data` is of no use.
ProjectFileStatus decodeProject(ByteView bytes, ProjectData& data);
Bytes encodeProject(const ProjectSettings& settings, const Chart& chart);

/// Reads a file without touching `project`, which gives the defaults. Gives nothing for a file that cannot be used,
/// after telling the user why.
std::optional<ProjectData> readProjectFile(const Project& project, const FCString& path);
/// Makes `data` the open project. Its definitions are still to be loaded, since its folder may need correcting first.
void adoptProject(Project& project, ProjectData data, const FCString& path);
/// Deletes what the saves of killed editors left beside the project's files, in its folder and below, and beside the
/// project file. What running programs are writing stays.
void removeStaleTemporaries(const Project& project);
/// The folder of the project's file, when that is not the project folder.
std::optional<FCString> movedProjectFolder(const Project& project);

/// Saves the project and its macros, and makes `path` its file. A failure throws and leaves the old file. False, with
/// nothing written, when the user keeps the file that another program wrote since the project was read.
bool writeProjectFile(Project& project, const FCString& path);
/// The name of the project's file, or the one that it should get.
FCString projectFileName(const Project& project);

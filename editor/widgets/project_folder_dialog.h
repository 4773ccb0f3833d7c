// Asking for the name and folder of a project that has none yet.
#pragma once

#include "editor/widgets/editor_host.h"

struct ProjectLocation {
    FCString name;
    FCString folder;  ///< absolute, with its backslash
};

/// Only asks. Nothing when the dialog was cancelled.
std::optional<ProjectLocation> askProjectFolder(HWND owner, const ProjectLocation& initial, bool cancellable);
/// Fills the folder from the templates and makes it the project's. False, changing no setting, when there is no folder.
bool settleProject(EditorHost& host, const ProjectLocation& location);
/// For before any use of the project's paths: asks until the project has a folder. False when it could not ask.
bool ensureProjectFolder(EditorHost& host);

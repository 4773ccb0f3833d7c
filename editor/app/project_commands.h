// Creating, opening and saving the editor's project, with the questions that go with it.
#pragma once

#include "lib/core/text/string.h"

class ImageEdit;
class Project;

void newProject(ImageEdit& editor);
/// Without a path, the user chooses the file. False leaves the open project as it was.
bool openProject(ImageEdit& editor, FCString path = {});
/// With an empty history, the user chooses the file.
void openLatestProject(ImageEdit& editor);
/// Without a path, the user chooses the file; false when that is cancelled.
bool saveProject(ImageEdit& editor, FCString path = {});
bool saveCurrentProject(ImageEdit& editor);

/// Writes the definitions that are edited in memory, before they are forgotten, and tells of those that were not.
void saveDefinitions(Project& project);
/// Offers the editor's newer runtime files, and says so when there are none.
void updateRuntimeFiles(ImageEdit& editor);

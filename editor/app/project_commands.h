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

/// What becomes of a table's edits when the author keeps its file as another program left it.
enum class DeclinedEdits {
    Reread,  ///< the table reads its file again, and the notice says that the edits are not saved
    Kept,    ///< the table keeps them, and the notice says that the editor stays open with them
};

/// Writes the definitions that are edited in memory, before they are forgotten, and tells of those that were not.
/// True when every table was written.
bool saveDefinitions(Project& project, DeclinedEdits declined = DeclinedEdits::Reread);
/// Offers the editor's newer runtime files, and says so when there are none.
void updateRuntimeFiles(ImageEdit& editor);

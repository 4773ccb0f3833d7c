// Bringing many scenes up to date at once. None of them may be open in a line editor.
#pragma once

#include "editor/model/project/chart.h"

// A scene whose file cannot be read, backed up or written stays as it is, and the report says so.

/// Saves each scene as its line editor would, which exports its scenario data. Returns a line for each.
FCString buildSceOfNodes(Project& project, const NodeList& nodes);

/// Gives each node the progress that its staging file holds.
JobResult syncProgressMarks(Project& project, Progress& progress);

// Builds the folder that is shipped: the files that the scenes need, and no others.
#pragma once

#include "editor/model/analysis/resource_list.h"

class Progress;
class Project;

/// Copies into "game\" below the target, or with kSaveResourceList only writes the list. What is missing or could not
/// be copied is saved in lists there, of which the user is told. False when the run was refused or cancelled.
bool buildRelease(const Project& project, TextView targetFolder, unsigned options, Progress& progress);

// Tells which of the files that the scenes name are not there.
#pragma once

#include "editor/model/analysis/resource_list.h"

class Progress;
class Project;

/// Writes the lists into the folder (empty: the project's) and names them in a notice. Options 0 check every kind of
/// resource. False when the folder is not to be had, or the detection was cancelled.
bool checkResources(const Project& project, TextView folder, unsigned options, Progress& progress);

// What the check shares with the release.

/// Asks before it makes the folder, and says so when that fails.
bool prepareOutputFolder(const FCString& folder);
void saveResourceList(const FCString& folder, const ResourceList& list);
/// Returns the notice that tells of the file; an empty one when there are no warnings.
FCString saveResourceWarnings(const FCString& folder, const ResourceList& list);
void openOutputFolder(const FCString& folder, unsigned options);
/// The line of a warning when an existing file named .ogg holds no Ogg Vorbis stream, which the game would play as
/// silence; otherwise empty.
FCString checkOggVorbis(const FCString& path);

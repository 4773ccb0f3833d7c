// Tells which of the files that the scenes name are not there, and which the game cannot use.
#pragma once

#include <unordered_set>

#include "editor/model/analysis/resource_list.h"
#include "editor/model/project/file_stamp.h"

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

/// Names the sounds that the game cannot play and the pictures that it cannot draw, each once, with the reason; the
/// game would play such a sound as silence, or show a placeholder for the picture. A file is decoded only when
/// `findings` holds nothing for it as it is now.
class UnusableFiles {
public:
    explicit UnusableFiles(FileFindings& findings) : findings_(findings) {}

    /// The lines of a warning for the file, or for every file below the folder; empty when all can be used, or when
    /// they were looked at before.
    FCString check(const FCString& path);

private:
    FCString checkFile(const FCString& path);

    FileFindings& findings_;
    std::unordered_set<FCString> seen_;
};

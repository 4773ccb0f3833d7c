// Snapshots: copies of all staging files in a folder of their own, and what has changed since.
#pragma once

#include "editor/model/project/chart.h"

/// Why a text cannot describe a permanent snapshot; null when it can.
const char* snapshotDescriptionRefusal(TextView description);

struct SnapshotOutcome {
    JobResult result = JobResult::Done;
    NodeList uncopied;  ///< the scenes whose copy failed
};

/// `folder` must not exist. After a cancel it does not either.
SnapshotOutcome writeSnapshot(const Project& project, const FCString& folder, Progress& progress);

/// A snapshot's list is written last, so only a complete one has it.
bool isSnapshot(const FCString& folder);
/// Names that could not be a file's are left out.
std::vector<FCString> snapshotNames(const FCString& folder);

struct SnapshotComparison {
    std::vector<FCString> names;
    FCString baseFolder;
    FCString otherFolder;
    FCString outputFolder;
    bool skipsUnmatched = true;  ///< scenes that the other side does not have
    bool strict = false;
    bool copiesScenarioData = false;  ///< the project's, in place of the base's staging file
};

/// Copies the base's files that differ into the output folder.
JobResult collectChangedFiles(const ProjectPaths& paths, const SnapshotComparison& comparison, Progress& progress);

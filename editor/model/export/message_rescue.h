// Repairing messages whose character id is no longer that of the speaker they name.
#pragma once

#include "editor/model/project/chart.h"

struct RescueReport {
    JobResult result = JobResult::Done;
    FCString log;  ///< a line for each file and message that was left as it is for want of something
};

/// The files that were repaired before a cancel stay so. Scenes whose backup failed are left alone, and logged.
RescueReport repairSpeakerIds(const Project& project, Progress& progress, const NodeList& withoutBackup = {});

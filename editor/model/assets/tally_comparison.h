// Comparing the file-check result that a user sent in with a reference result, and the report of what differs.
#pragma once

#include <array>
#include <vector>

#include "lib/core/text/string.h"

/// A result lists the files of the medium ("@D,root") and of the game folder ("@S,root"), each up to "@E", as
/// lines of a path and two values between tabs. A path counts without its section's root; the third value tells
/// whether a file changed.
struct TallyComparison {
    enum List { AddedMedia, DeletedMedia, ChangedMedia, AddedGame, DeletedGame, ChangedGame, kListCount };

    std::array<std::vector<FCString>, kListCount> lists;
};

TallyComparison compareTallyResults(TextView reference, TextView user);

/// The report's text, which goes into "resultTally.txt".
FCString tallyReport(const TallyComparison& comparison);
/// What the dialog shows about the report, with colour mark-up.
FCString tallySummary(const FCString& reportPath, const TallyComparison& comparison);

constexpr char kTallyReportName[] = "resultTally.txt";

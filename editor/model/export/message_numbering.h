// Giving ids to the messages of all scenes. A run that does not finish leaves every staging file as it was.
#pragma once

#include "editor/model/analysis/message_id_usage.h"

class ProjectPaths;

struct NumberingOptions {
    enum class Mode {
        Continue,  ///< messages without an id get those after the highest
        FillGaps,  ///< messages without an id get the free ones, from 0
        RenumberAll,
    };

    Mode mode = Mode::Continue;
    bool writesLog = false;
};

enum class NumberingResult { Stopped, NothingToNumber, Numbered, NumberedAndLogged };

/// Updates `usage`, unless the run is stopped. Ids beyond the project's message count are kept only after a question.
NumberingResult numberMessageIds(const Project& project, const NumberingOptions& options, UxMessageIdUsage& usage,
                                 Progress& progress);

FCString numberingLogPath(const ProjectPaths& paths);
/// Forgets the staging files as they were before the last run.
void removeNumberBackups(const ProjectPaths& paths);

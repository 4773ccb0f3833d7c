// Carrying out the lines of an update list.
#pragma once

#include "tools/refresher/update_list.h"

/// What a running update tells and asks.
class UpdateObserver {
public:
    virtual ~UpdateObserver() = default;

    virtual void showStep(const FCString& text) = 0;
    virtual bool continueAfterFailedOpen(const FCString& file) = 0;
};

enum class UpdateOutcome { NotRun, Completed, Stopped, Failed };

/// A line that fails leaves its target as it was, and the following lines still run.
UpdateOutcome runUpdateList(const UpdateList& list, UpdateObserver& observer);

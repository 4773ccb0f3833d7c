// The run of refresher: read the list, compare versions, ask, update, record.
#pragma once

#include "lib/core/text/string.h"

/// `programFolder` holds "refresher.dat" and the new files.
void refresherMain(const FCString& programFolder);

// The editor's notices and questions. They belong to whichever of its windows is active, and texts may hold mark-up.
#pragma once

#include "lib/core/text/string.h"

void showNotice(TextView text, TextView title);
bool askYesNo(TextView text, TextView title);

/// Asks for a file that must exist, starting in `folder`; empty when the user cancels.
FCString askForFile(const char* title, const char* filter, const FCString& folder);

/// The text in the colour of paths and warnings.
FCString highlighted(TextView text);

// Where a path really leads.
#pragma once

#include "lib/core/files/path_name.h"

/// Whether two names lead to one file or folder.
bool isSameEntry(const FCPathName& first, const FCPathName& second);

/// Absolute, with backslashes only, and without "." and "..".
FCString normalizedPath(TextView path);
/// Whether the path is the folder or lies below it, however either is spelt. Neither needs to exist.
bool liesWithin(TextView path, TextView folder);
/// Whether the text, put behind a folder, names something in that folder.
bool staysInsideFolder(TextView relative);

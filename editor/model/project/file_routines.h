// Small questions about a project's files, shared by dialogs and project-wide operations.
#pragma once

#include "lib/core/text/string.h"

class UxChartNode;

/// By its extension.
bool isImageFileName(TextView path);

/// Appends the path of each ".cpp" file in or below the folder as a line, and returns how many.
int listSourceFiles(FCString& out, TextView folder);

enum class StagingComparison { Equal, FirstMissing, SecondMissing, BothMissing, Different };
/// Unless `raw`, only the commands count: not the headers, empty rows or what changes merely by showing a line.
StagingComparison compareStagingFiles(const FCString& first, const FCString& second, bool raw = false);

/// The node's name behind those of its groups: "group/scene".
FCString nodePathText(const UxChartNode& node);

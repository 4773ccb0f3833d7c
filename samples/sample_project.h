// The sample project, written by the editor's own code.
#pragma once

#include "lib/core/text/string.h"

/// The name of the project, its file and its game.
inline constexpr char kSampleName[] = "sample";

/// Where the sample keeps the wave files of its voices, which are named by message id and not yet converted.
FCString sampleRecordingsFolder(const FCString& folder);

/// Fills `folder` from the templates of the editor in `editorFolder` and from the story beside the running program,
/// and makes it that editor's latest project. A failure throws.
void makeSampleProject(const FCString& folder, const FCString& editorFolder);

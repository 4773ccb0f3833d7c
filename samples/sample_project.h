// The sample project, written by the editor's own code.
#pragma once

#include "lib/core/text/string.h"

/// The name of the project, its file and its game.
inline constexpr char kSampleName[] = "sample";

/// Fills `folder` from the templates of the editor in `editorFolder` and from the story beside the running program,
/// and makes it that editor's latest project. A failure throws.
void makeSampleProject(const FCString& folder, const FCString& editorFolder);

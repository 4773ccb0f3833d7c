// Turns the sample's text into characters, chart nodes and scenes.
#pragma once

#include "editor/model/project/project.h"
#include "samples/voices.h"

/// The project's folder must be prepared. Throws for a line that makes no sense. Returns the lines that have voices.
std::vector<SampleVoice> writeStory(Project& project, TextView story);

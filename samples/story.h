// Turns the sample's text into characters, chart nodes and scenes.
#pragma once

#include "editor/model/project/project.h"

/// The project's folder must be prepared. Throws for a line that makes no sense.
void writeStory(Project& project, TextView story);

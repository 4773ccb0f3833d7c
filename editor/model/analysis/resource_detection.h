// Finds the files that a game needs by reading its scenes.
#pragma once

#include "editor/model/analysis/resource_list.h"

class Progress;
class Project;

constexpr int kDetectionCancelled = -1;

/// Appends to `out` and returns the number of entries, or kDetectionCancelled. `options` are ResourceOptions. A file
/// that is named twice is listed twice, and whether it exists is mostly left to the caller.
int detectResources(const Project& project, unsigned options, ResourceList& out, Progress& progress);

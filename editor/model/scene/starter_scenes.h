// The scenes of a new project, written as the first save of an untouched scene writes them.
#pragma once

class Project;

/// Gives every scene of the chart that has no staging file its fresh page, as staging file and scenario data, so that
/// a new project plays at once and passes its check. The definitions' first scene names the runtime's files, since a
/// release copies only what the scenes name.
void writeStarterScenes(Project& project);

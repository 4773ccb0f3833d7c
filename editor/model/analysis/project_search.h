// Searching every scene of a project.
#pragma once

#include "editor/model/project/chart.h"
#include "editor/model/scene/line_search.h"

/// The lines of a scene that is open for editing, which are searched in place of its file; else null.
using OpenScenes = std::function<const LineList*(NodeSerial)>;

/// Nothing when the user cancels.
std::optional<SearchHits> searchNodes(const Project& project, const LineSearch& search, Progress& progress,
                                      const OpenScenes& openScenes = {});
/// Appends the hits among the lines of the node's staging file, as it is saved.
void searchStagingFile(const Project& project, const UxChartNode& node, const LineSearch& search, SearchHits& hits);

/// A hit for each node as a whole.
SearchHits hitsOfNodes(const Chart& chart, const NodeList& nodes, int level = 0, int category = 0);

/// Where a row of the node's staging file stands in its line editor. Opening renews the lines that list the node's
/// links, which moves the rest when links have changed since the last save.
int rowAfterOpening(const Project& project, const UxChartNode& node, int storedRow);

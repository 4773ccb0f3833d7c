// Bringing many scenes up to date at once. None of them may be open in a line editor.
#pragma once

#include "editor/model/project/chart.h"

class SceneDocument;

bool hasScenarioText(const Project& project, const UxChartNode& node);
/// Backs up the node's staging file, then makes the document a fresh page with the node's scenario text, as one edit.
/// A failed read or backup throws, and changes nothing.
void replaceByScenarioText(SceneDocument& document, Project& project, const UxChartNode& node);

// A scene whose file cannot be read, backed up or written stays as it is, and the report says so.

/// Saves each scene as its line editor would, which exports its scenario data. Returns a line for each.
FCString buildSceOfNodes(Project& project, const NodeList& nodes);

/// Makes and saves the staging file of each scene that has a scenario text. Returns a line for each.
FCString convertScenarioTexts(Project& project, const NodeList& nodes);

/// Gives each node the progress that its staging file holds.
JobResult syncProgressMarks(Project& project, Progress& progress);

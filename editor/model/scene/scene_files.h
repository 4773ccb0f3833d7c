// Opening and saving the scene of a chart node. Read and write failures go to the user, as with `FCFile`.
#pragma once

#include "editor/model/scene/scene_document.h"

class Project;
class UxChartNode;

/// Without a node: no name and no links.
SceneLinks sceneLinks(const UxChartNode* node);

/// Loads the node's staging file and its progress. False, with nothing changed, when there is no such file.
bool loadScene(SceneDocument& document, Project& project, UxChartNode& node);
/// The start of editing: the staging file with its system lines renewed, or else a fresh page.
void openScene(SceneDocument& document, Project& project, UxChartNode* node);
/// Back to a fresh page; false when the user, if asked, declines.
bool resetScene(SceneDocument& document, const UxChartNode* node, bool ask);
/// Puts another staging file in place of the lines, as one edit. Without a path the user chooses the file.
bool loadStagingFileDialog(SceneDocument& document, Project& project, UxChartNode* node, FCString path = {});

/// Renews the system lines if the entry line names another scene of the chart, whose scenario data an export would
/// replace. That happens when lines are pasted with their entry line. Any other name is the author's choice.
void correctEntryLine(SceneDocument& document, const Project& project, const UxChartNode& node);

/// The author's own save goes ahead without a backup, since the edits would otherwise be lost.
enum class SceneBackup { Attempted, Required };

/// Keeps a backup, then writes the staging file and the scenario data. False when the node can have no files, a
/// required backup failed, or the user keeps the file that another program wrote since the document read it.
bool saveScene(SceneDocument& document, Project& project, UxChartNode& node,
               SceneBackup backup = SceneBackup::Attempted);

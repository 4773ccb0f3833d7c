// A scene's files outside the line editor.
#pragma once

#include <windows.h>

class FCString;
class Project;
class UxChartNode;

/// Opens the scenario text in the user's text editor. A missing one is made, with hints on how to write it.
void openNodeScenarioText(HWND owner, const Project& project, const UxChartNode& node);
/// Does nothing when the scene has no staging file.
void openNodeStagingFile(const Project& project, const UxChartNode& node);
/// Copies the staging file into a folder that the user chooses.
void copyNodeStagingFile(HWND owner, const Project& project, const UxChartNode& node);
/// Copies the staging file into the folder, asking before it replaces a file there. The staging file itself, in its
/// own folder, is left alone and the author told so.
void copyNodeStagingFileInto(HWND owner, const Project& project, const UxChartNode& node, const FCString& folder);

// A scene's files outside the line editor.
#pragma once

#include <windows.h>

class Project;
class UxChartNode;

/// Opens the scenario text in the user's text editor. A missing one is made, with hints on how to write it.
void openNodeScenarioText(HWND owner, const Project& project, const UxChartNode& node);
/// Does nothing when the scene has no staging file.
void openNodeStagingFile(const Project& project, const UxChartNode& node);
/// Copies the staging file into a folder that the user chooses.
void copyNodeStagingFile(HWND owner, const Project& project, const UxChartNode& node);

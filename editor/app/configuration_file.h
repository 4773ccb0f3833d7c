// "derare.configuration" in the editor's folder; its keys are listed in docs/editor.md.
#pragma once

#include "editor/model/project/editor_configuration.h"

/// Without that file, imports "quillet_ide.ini". Missing numbers are added to the file with their defaults.
EditorConfiguration loadConfiguration(const FCString& programFolder);
/// Writes what the editor itself changes: placements, the selection mode and the history. Other keys stay.
void saveConfiguration(const FCString& programFolder, const EditorConfiguration& configuration);

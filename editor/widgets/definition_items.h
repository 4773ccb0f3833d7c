// Combo boxes that offer what the project's definition files hold.
#pragma once

#include "editor/model/project/definition_tables.h"
#include "editor/widgets/editor_dialog.h"

enum class ModeLabel { Number, Name, Text };

// These add to what the combo box holds.

void fillComboFromResData3(FCDialogBase& dialog, int combo, const std::vector<UxQuilletResData3>& rows,
                           ModeLabel label);
void fillEnterModeCombo(EditorDialog& dialog, int combo, ModeLabel label = ModeLabel::Text);
void fillLeaveModeCombo(EditorDialog& dialog, int combo, ModeLabel label = ModeLabel::Text);
/// Returns the index of the mode `selectedId`, or 0.
int fillMaskModeCombo(EditorDialog& dialog, int combo, int selectedId = 0);
void fillTimeCombo(EditorDialog& dialog, int combo);

// These replace what it holds.

void fillSoundCombo(EditorDialog& dialog, int combo, SoundLibrary library);
void fillMessageAreaCombo(EditorDialog& dialog, int combo);
/// The standard frame and the area's own; true when the area has frames.
bool fillMessageFrameCombo(EditorDialog& dialog, int combo, int areaId);

/// Keeps the item's number as a time preset, and returns it.
int addTimePresetFromItem(EditorDialog& dialog, int item);
/// Saves the time presets that the dialog added, and tells of them when their file did not take them.
void saveTimePresetsOf(EditorDialog& dialog);

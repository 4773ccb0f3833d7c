// Choosing a register by its description.
#pragma once

#include "editor/model/project/presets.h"
#include "editor/widgets/editor_dialog.h"

/// The register's number and description; nothing when the author cancels.
std::optional<FCIdString> pickRegister(HWND owner, const Project& project, RegisterKind kind);
/// Either item can be kNoItem. True when a register was chosen.
bool pickRegisterToItem(EditorDialog& dialog, int numberItem, int descriptionItem = kNoItem,
                        RegisterKind kind = RegisterKind::Ordinary);

/// The number of an ordinary register, with the button of the picker.
Layout registerField(EditorDialog& dialog, int numberItem, int buttonId, TextView caption = "参照...");

// Choosing a character's body and face by their pictures.
#pragma once

#include "editor/widgets/editor_dialog.h"

/// Starts from the items' values, writes the choice into them, and returns the body.
std::optional<int> pickCharacterBody(EditorDialog& dialog, int characterId, int bodyItem, int faceItem);
/// The same for the character that an item names; does nothing for an unknown name.
void pickBodyOfNamedCharacter(EditorDialog& dialog, int nameItem, int bodyItem, int faceItem,
                              int messageItem = kHintItem);

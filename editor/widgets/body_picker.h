// Choosing a character's body and face by their pictures.
#pragma once

#include "editor/widgets/editor_dialog.h"

/// Starts from the items' values, writes the choice into them, and returns the body.
std::optional<int> pickCharacterBody(EditorDialog& dialog, int characterId, int bodyItem, int faceItem);

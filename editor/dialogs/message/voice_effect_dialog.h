// The reverb and filters of a message's voice.
#pragma once

#include "editor/widgets/editor_dialog.h"

/// The item holds the text of a `VoiceEffects`, or nothing.
void editVoiceEffectsToItem(EditorDialog& dialog, int item);

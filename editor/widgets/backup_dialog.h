// Lets the author keep a commented copy of a scene's staging file.
#pragma once

#include "editor/widgets/editor_host.h"

/// Does nothing for a view whose node is gone.
void backupDialog(SceneView& view);

// Starting the runtime on the open project.
#pragma once

#include "editor/widgets/editor_host.h"

/// Without a scene the game starts at its own beginning. False, after telling the user, when it was not started.
bool runGameFromScene(EditorHost& host, TextView scene = {}, int line = 0);

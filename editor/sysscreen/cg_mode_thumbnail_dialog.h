// The window that draws the sub-thumbnails of the game's gallery from its three tables.
#pragma once

#include "editor/widgets/editor_host.h"

void openSubThumbnailDialog(EditorHost& host, HWND owner);

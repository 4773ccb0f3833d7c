// The window onto which numbered pictures are dropped, to be copied into their event-CG folders.
#pragma once

#include "editor/widgets/editor_host.h"

void openPictureSorter(EditorHost& host, HWND owner);

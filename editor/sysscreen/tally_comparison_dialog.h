// The window that compares a user's file-check result with the reference result.
#pragma once

#include "editor/widgets/editor_host.h"

void openTallyComparison(EditorHost& host, HWND owner);

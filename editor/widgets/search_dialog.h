// The dialog that sets up a search, in one scene or throughout the project.
#pragma once

#include "editor/model/scene/line_search.h"
#include "editor/widgets/editor_host.h"

/// True on OK, which alone changes the search.
bool editSearchOptions(EditorHost& host, HWND owner, LineSearch& search);

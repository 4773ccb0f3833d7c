// What a running game asks of the editor's main window.
#pragma once

#include "editor/widgets/editor_host.h"

/// Passes over messages that are no such request, and requests for nodes that the chart does not have.
void answerRuntimeRequest(EditorHost& host, UINT message, WPARAM wParam, LPARAM lParam);

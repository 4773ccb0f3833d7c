// The boxes in which the editor names its version.
#pragma once

#include "editor/widgets/editor_host.h"

void showEditorAbout(EditorHost& host);
/// A notice below the editor's version, with a button for its web page.
void showVersionNotice(EditorHost& host, const FCString& text, const FCString& title);

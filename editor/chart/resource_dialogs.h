// The dialogs of the release, of the check for missing resources, and of the search through old C++ sources.
#pragma once

class EditorHost;

void openReleaseDialog(EditorHost& host);
void openResourceCheckDialog(EditorHost& host);
void openCppResourceDialog(EditorHost& host);

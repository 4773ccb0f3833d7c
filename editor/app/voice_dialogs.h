// The dialogs that make voice files and that look for a voice. Both need a project folder.
#pragma once

class EditorHost;

void openVoiceConvertDialog(EditorHost& host);
/// Tells whether a voice exists as a file or in the archive, and writes it out of the archive.
void surveyArchivedVoices(EditorHost& host);

// Making a sequence file from numbered pictures.
#pragma once

#include "editor/widgets/editor_host.h"

/// The name of the file that was written, as the author typed it.
std::optional<FCString> makeSequenceFile(EditorHost& host, HWND owner);

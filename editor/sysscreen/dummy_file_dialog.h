// The window that writes a file of a chosen size, of one byte value or of random data.
#pragma once

#include "editor/widgets/editor_host.h"

void openDummyFileDialog(EditorHost& host, HWND owner);

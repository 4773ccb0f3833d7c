// The windows that fill a range of CG ids with placeholder pictures.
#pragma once

#include "editor/widgets/editor_host.h"

/// What the range dialog and the detail dialog share.
struct DummyCgParam {
    EditorHost* owner = nullptr;
    int first = 300;
    int last = 300;
    int current = 0;  ///< the id that the detail dialog works on
    int width = 0;
    int height = 0;
    int flags = 0;  ///< of `DummyCgRange::Flag`
};

/// Runs the range dialog for CG 300 at the project's screen size.
void openDummyCgDialog(EditorHost& host, HWND owner);

// The window in which a picture becomes one of the project's zup files, under a CG id or a name.
#pragma once

#include "editor/widgets/editor_host.h"

struct ImageRegistrationParam {
    EditorHost* owner = nullptr;
    FCString source;    ///< may be empty
    int outputId = -1;  ///< shown at first when not negative; on success the id written, or 0 for a named file
};

/// Runs the dialog modally; a null owner is the main window. The id written, or -1. Unless `skipProbe`, a picture
/// that no viewer plug-in reads is refused before the dialog opens.
int openImageRegistration(EditorHost& host, HWND owner, const FCString& source, bool skipProbe);

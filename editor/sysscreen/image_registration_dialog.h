// The window in which a picture becomes one of the project's zup files, under a CG id or a name.
#pragma once

#include "editor/widgets/editor_host.h"

struct ImageRegistrationParam {
    EditorHost* owner = nullptr;
    FCString source;    ///< may be empty
    int outputId = -1;  ///< shown at first when not negative; on success the id written, or 0 for a named file
    FCString output;    ///< a name to write to, shown at first when not empty; on success the file written
};

/// Runs the dialog modally; a null owner is the main window. The id written, or -1. Unless `skipProbe`, a picture
/// that no viewer plug-in reads is refused before the dialog opens.
int openImageRegistration(EditorHost& host, HWND owner, const FCString& source, bool skipProbe);

/// The same for a picture that is to be written under a name, `output` relative to the game folder; the file written,
/// or nothing when the author gives up.
std::optional<FCString> registerPictureAs(EditorHost& host, HWND owner, const FCString& source, const FCString& output);

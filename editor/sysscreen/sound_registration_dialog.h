// The window that places a dropped sound file into the project as music or as a sound effect.
#pragma once

#include "editor/widgets/editor_host.h"

struct SoundRegistrationParam {
    EditorHost* owner = nullptr;
    FCString source;
    int outputId = -1;           ///< shown at first when not negative; the id written
    bool askDefinition = false;  ///< offer to edit the library's definition file afterwards
};

/// Runs the dialog modally; a null owner is the main window. The id written, or -1.
int openSoundRegistration(EditorHost& host, HWND owner, const FCString& source, bool askDefinition);

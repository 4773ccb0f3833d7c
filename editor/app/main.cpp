// derare: the project editor.
#include <cstdlib>

#include "editor/app/image_edit.h"
#include "editor/app/start_wizard.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/callback_guard.h"

// The window has to exist before the startup wizard works on it, and the wizard returns before
// run() starts. Without a window the program ends with EXIT_FAILURE.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char* commandLine, int showCommand) {
    return guardCallback(nullptr, EXIT_FAILURE, [&] {
        ImageEdit editor(instance, commandLine, showCommand, FCPathName(FCPathName::ProgramFolder).path());
        if (!editor.create())
            return EXIT_FAILURE;
        runStartupWizard(editor);
        return editor.run();
    });
}
